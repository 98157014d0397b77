#pragma once

#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "game/UserData.h"
#include "library/ui/MainBase.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "support/HostFixture.h"

namespace kabbit {

/// An application without screens; it only serves the workers that need the UI thread.
class IdleApp : public MainBase {
public:
    void OnCreate() override { Init(*this); }
    void OnUpdate() override {}
    void OnDraw() override {}
    std::int64_t NextUpdateDue() const override { return 0; }
};

/// A new player, booted in Japanese on a handful of records.
///
/// The shop has one five-level upgrade of each type, with the type as its id. The stages are 0 and 2, with parts of 3,
/// 3 and 5 days. The units are 0 and 1, each with two ability slots. The other tables are just as small.
class RecordFixture : public HostFixture {
protected:
    explicit RecordFixture(platform::HeadlessOptions options = {});

    /// Forgets everything but the save folder and boots again. Returns whether the system record was restored.
    static bool Reboot();

    static AppData& App() { return AppData::GetInstance(); }
    static UserData& User() { return *App().user_; }
    static ShopData& Shop(int type) { return Xls::ShopDataList()[type]; }
    static StageData& Stage(int id = 0) { return Xls::StageDataList()[id]; }
    static FighterModel& Unit(int id = 0) { return Xls::FighterModelList()[id]; }
};

}  // namespace kabbit
