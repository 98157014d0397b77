/*
 * Stages a battle by editing the loaded tables and the live game objects, then running the day by
 * hand. The constructor quiets the first stage and starts a day; a test then places what it needs
 * on the field and moves time on with Tick or TickUntil. Record lookups hand out references into
 * the tables, so a change made through one is seen by whatever reads that record later.
 */
#include "support/BattleFixture.h"

#include <algorithm>
#include <stdexcept>

#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "form/FormManager.h"
#include "form/GameForm.h"
#include "game/UserData.h"
#include "main/AppData.h"
#include "main/Xls.h"

namespace kabbit {
namespace {

template <class Record>
Record& FirstOfType(const RecordTable<Record>& table, int type) {
    // The first match in table order wins, and it's the record itself rather than a copy, which is
    // how Buy can set a level through it.
    for (Record& record : table) {
        if (record.type_ == type) return record;
    }
    throw std::out_of_range("no record of type " + std::to_string(type));
}

}  // namespace

BattleFixture::BattleFixture() {
    StageData& first = Xls::StageDataList()[0];
    first.numMin_ = first.numMax_ = first.numLast_ = 0;
    first.gusType_ = first.waveType_ = 0;
    first.lvMin_ = first.lvMax_ = 1;
    first.terrain_.clear();
    first.isSummonBoss_ = true;
    // The day starts last, so that it begins on the stage record as changed above.
    NewDay();
}

void BattleFixture::NewDay() {
    playtest::StartDay(0);
}

GameForm& BattleFixture::OpenBattleScreen() {
    auto& screen = AppData::GetInstance().frmGame_;
    screen = std::make_shared<GameForm>();
    FormManager::GetInstance().ChangeCurrentForm(screen);
    // ASSERT_TRUE needs a function that returns void, so a screen that never reaches play fails
    // the test but is still returned.
    EXPECT_TRUE(driver.WaitUntil([&] { return screen->state_ == GameForm::STATE_PLAY; }));
    return *screen;
}

PlayerData& BattleFixture::player() const {
    return *AppData::GetInstance().player_;
}

UserData& BattleFixture::user() const {
    return *AppData::GetInstance().user_;
}

void BattleFixture::Tick(int ticks) {
    for (int i = 0; i < ticks; ++i) playtest::TickDay(player());
}

int BattleFixture::TickUntil(const std::function<bool()>& done, int patience) {
    // The condition is checked before the first tick, so one that already holds gives 0. With a
    // patience of 2 it's checked after 0, 1 and 2 ticks.
    for (int ticks = 0; ticks <= patience; ++ticks) {
        if (done()) return ticks;
        Tick();
    }
    return -1;
}

Fighter& BattleFixture::AddOfType(int type, int ax, int ay) const {
    return AddUnit(UnitOfType(type).id_, ax, ay);
}

Build& BattleFixture::AddDummy(int ax, int ay) const {
    Build& dummy = AddBuilding(0, ax, ay);
    dummy.hp_ = dummy.hpMax_ = 1000;
    return dummy;
}

Enemy& BattleFixture::AddEnemy(const EnemyModel& model, int ax, int ay, bool boss) const {
    Enemy& enemy = playtest::PlaceEnemy(field(), model.id_, ax, ay, boss);
    control().SetMap();
    return enemy;
}

EnemyModel& BattleFixture::NewEnemyModel() const {
    constexpr int NEUTRAL_GRADE = 2;
    auto& table = Xls::EnemyModelList();
    const int id = table.Length();
    EnemyModel& model = table.Add(id);
    model = table[0];
    // The copy brought the id of row 0 along, so the row's own has to be set again.
    model.id_ = id;
    model.hp_ = 100;
    model.attack_ = 10;
    model.attackWait_ = 60;
    model.speed_ = 20;
    model.range_ = 1;
    std::ranges::fill(model.atttibute_, NEUTRAL_GRADE);
    // The counts are sized by the enemy table, so they grow with it to give the new id an entry.
    player().stageScore_.enemyCount_.resize(table.Length());
    return model;
}

FighterModel& BattleFixture::UnitOfType(int type) {
    return FirstOfType(Xls::FighterModelList(), type);
}

MagicData& BattleFixture::MagicOfType(int type) {
    return FirstOfType(Xls::MagicDataList(), type);
}

FighterModel& BattleFixture::Swordsman() {
    return UnitOfType(FighterModel::TYPE_NORMAL);
}

void BattleFixture::Learn(FighterModel& model, int ability) {
    // The two lists run in parallel, so an ability and its open flag have to be added together to
    // share an index.
    model.ability_.push_back(ability);
    model.abilityOpen_.push_back(true);
}

Equip& BattleFixture::Carry(int equipType, int subType) const {
    Buy(ShopData::EQUIP_SLOT_UP);
    for (const EquipData& model : Xls::EquipDataList()) {
        if (model.type_ != equipType || model.subType_ != subType) continue;
        // The user's list shares ownership of the piece, which keeps the returned reference valid
        // while the piece stays in it.
        Equip& piece = *user().equips_.emplace_back(std::make_shared<Equip>(model.id_, 1));
        Deck& deck = user().deckManager_.list_.front();
        deck.Adjust();
        deck.AddEquip(piece);
        return piece;
    }
    throw std::out_of_range("no such equipment");
}

const MenuItem& BattleFixture::UnitSlot() const {
    // The result is dereferenced unchecked, so the command row must hold at least one unit.
    return *std::ranges::find_if(player().menu_[FORCE_UNITS], &MenuItem::UnitModel);
}

void BattleFixture::Buy(int shopType, int level) {
    FirstOfType(Xls::ShopDataList(), shopType).lv_ = level;
}

std::vector<Enemy*> BattleFixture::Enemies() const {
    std::vector<Enemy*> all;
    for (const auto& row : control().list_) all.insert(all.end(), row.begin(), row.end());
    return all;
}

}  // namespace kabbit
