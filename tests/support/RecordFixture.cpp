/*
 * Boots the application's data without the game's bundle, on a few records written in code. Reboot
 * does the whole start: it tears the singletons down, fills the tables, loads the system record or
 * sets up a new one, makes sure there is a user, and saves. The save folder outlives a reboot, so
 * a test can change something, save, reboot and see what was kept.
 */
#include "support/RecordFixture.h"

#include "data/Ability.h"
#include "data/ChipModel.h"
#include "data/EnemyModel.h"
#include "data/EquipData.h"
#include "data/ItemData.h"
#include "library/util/Teardown.h"

namespace kabbit {
namespace {

platform::HeadlessOptions InJapanese(platform::HeadlessOptions options) {
    options.settings.language = platform::SystemLanguage::Japanese;
    return options;
}

void AddUnits() {
    for (const int id : {0, 1}) {
        FighterModel& unit = Xls::FighterModelList().Add(id);
        unit.name_ = "うさぎ";
        // Only unit 0 gets this flag, so tests have a unit of either kind.
        unit.firstFind_ = id == 0;
        unit.ability_ = {Ability::ATK_UP, Ability::ATK_UP};
        unit.cost_ = {3, 9};
        unit.hp_ = {20, 118};
        unit.attackWait_ = {60, 30};
        unit.attack_ = 10;
        unit.range_ = 1;
    }
    for (const int type : {ChipModel::TYPE_FIELD, ChipModel::TYPE_TREE, ChipModel::TYPE_MINE}) {
        ChipModel& chip = Xls::ChipModelList().Add(type);
        chip.type_ = type;
        chip.cost_ = 4;
        chip.hp_ = 20;
    }
    for (int type = 0; type <= Ability::ENCHANT_FLAME; ++type) Xls::AbilityList().Add(type).value_ = 1;
}

void AddRecords() {
    for (int type = 0; type < ShopData::TYPE_COUNT; ++type) {
        ShopData& upgrade = Xls::ShopDataList().Add(type);
        upgrade.type_ = type;
        upgrade.cost_ = {100, 200, 300, 400, 500};
        upgrade.DataLoadInit();
    }
    ShopData::BuildTypes();
    // The gap at 1 keeps ids and positions apart: the second stage has id 2.
    for (const int id : {0, 2}) {
        StageData& stage = Xls::StageDataList().Add(id);
        stage.days_ = {3, 3, 5};
        stage.DataLoadInit();
    }
    AddUnits();
    Xls::EnemyModelList().Add(0);
    Xls::ItemDataList().Add(1);
    EquipData& charm = Xls::EquipDataList().Add(0);
    charm.type_ = EquipData::TYPE_UNIT;
    charm.floatValue_ = {1, 50};
}

}  // namespace

RecordFixture::RecordFixture(platform::HeadlessOptions options) : HostFixture(InJapanese(std::move(options))) {
    // The result is dropped, as a new save folder has nothing to restore.
    Reboot();
}

bool RecordFixture::Reboot() {
    // This comes first so that AddRecords doesn't add the same ids twice. References to records or
    // to the user from before are invalid afterwards.
    Teardown::Run();
    AppData& app = App();
    const bool readable = app.LoadSystemDefault();
    AddRecords();
    const bool restored = app.LoadSystem();
    if (!restored) app.InitSystemData();
    app.SystemDataInit();
    if (!app.user_) UserData::Create(app.user_);
    // Saved even on a first boot, which gives the next Reboot a system record to restore.
    app.SaveSystem();
    return readable && restored;
}

}  // namespace kabbit
