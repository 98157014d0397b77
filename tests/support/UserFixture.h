#pragma once

#include <algorithm>

#include "data/ItemData.h"
#include "game/UserData.h"
#include "library/io/InputStream.h"
#include "library/io/OutputStream.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "support/GameFixture.h"

namespace kabbit {

/// A new player whose timers have not started: the title never updates the user data.
class UserFixture : public GameFixture {
protected:
    static UserData& User() { return *AppData::GetInstance().user_; }

    static ItemData& ItemOfType(int type) {
        const auto& items = Xls::ItemDataList();
        return *std::find_if(items.begin(), items.end(), [type](const ItemData& item) { return item.type_ == type; });
    }
};

}  // namespace kabbit
