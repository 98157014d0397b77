#pragma once

#include "main/AppData.h"

// The state that the screens show and change.
namespace kabbit::form {

/// What the player owns for good. Exists once the boot has ended.
inline UserData& User() {
    return *AppData::GetInstance().user_;
}

/// The day being played. Only for the screens that lie over a battle.
inline PlayerData& Player() {
    return *AppData::GetInstance().player_;
}

}  // namespace kabbit::form
