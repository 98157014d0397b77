/*
 * Rewrites the loaded game data in place and then has AppData save it. The steps share the global
 * tables behind Xls and the one UserData, so their order matters: units are trained once the shop
 * has opened them, decks draw on the open units and the equipment that earlier steps left, and the
 * mail quotes stamp sheets filled just before it. Choices hang on remainders of the ids instead of
 * on chance, which spreads the different cases over each table.
 */
#include "playtest/AdvancedSave.h"

#include <algorithm>

#include "data/Auren.h"
#include "data/ChipModel.h"
#include "data/EnemyModel.h"
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/ItemData.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "data/TerrainModel.h"
#include "ext/util/Lib.h"
#include "game/UserData.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "save/SystemData.h"

namespace kabbit::playtest {
namespace {

// Counted from the end of the UNIT_OPEN entries, in table order.
constexpr int UNITS_LEFT_TO_HIRE = 3;
constexpr int ABILITY_LEVEL = 20;

/// Gives the counter its count, and claims the levels that it has earned, all but the last of them.
void Achieve(AchieveBase& record, int count) {
    record.open_ = true;
    record.achieveCount_ = count;
    while (!record.IsAchieveLvMax() && record.IsAchieveTermOk()) ++record.achieveLv_;
    // Ids 0, 4 and 8 give a level back, 5 keeps all of its own. In C++ the remainder of -1 by 4 is
    // -1, so negative ids need a test of their own.
    const bool leaveUnclaimed = record.id_ % 4 == 0 || record.id_ < 0;
    if (leaveUnclaimed && record.achieveLv_ > 0) --record.achieveLv_;
}

void ClearStages() {
    for (StageData& stage : Xls::StageDataList()) {
        // Relies on ids that count up from zero. The last stage gets only its first part cleared.
        const bool isLast = stage.id_ == Xls::StageDataList().Length() - 1;
        const int cleared = isLast ? 1 : stage.PartCount();
        for (int part = 0; part < cleared; ++part) {
            stage.clear_[part] = true;
            stage.new_[part] = true;
            // Runs through 1 to 4: stage 2, part 3 gives 1 + 5 % 4 = 2, and its score below is
            // 4500 + 1110 = 5610.
            stage.maxDifficult_[part] = 1 + (stage.id_ + part) % 4;
            stage.SetScore(part, 1500 * (stage.id_ + 1) + 370 * part);
        }
        Achieve(stage, 0);
    }
}

void BuyUpgrades() {
    std::vector<ShopData*> hires;
    for (ShopData& shop : Xls::ShopDataList()) {
        if (shop.type_ == ShopData::UNIT_OPEN) {
            // Only gathered for now, because which hires are the last ones is known once the whole
            // table has been read.
            hires.push_back(&shop);
        } else if (!shop.IsTermDifficult()) {
            // Half of the maximum, rounded up: 5 gives 3, and goods with a single level are bought
            // outright.
            shop.lv_ = (shop.LvMax() + 1) / 2;
            shop.find_ = true;
            shop.new_ = false;
        }
    }
    // std::ssize is signed, so two hires give -1, which becomes 0. An unsigned size would wrap
    // round to a huge count.
    hires.resize(std::max<int>(0, std::ssize(hires) - UNITS_LEFT_TO_HIRE));
    for (ShopData* hire : hires) {
        hire->lv_ = 1;
        hire->find_ = true;
        hire->new_ = false;
        // The unit's id serves as its index in the fighter table. TrainUnits passes over units
        // that aren't open, so this has to come first.
        Xls::FighterModelList()[hire->unitId_].open_ = true;
    }
}

void TrainUnits() {
    FighterModel* trainee = nullptr;
    for (FighterModel& unit : Xls::FighterModelList()) {
        if (!unit.open_) continue;
        Achieve(unit, 420 + 15 * unit.id_);
        // Every third unit aims for 22 and the others for 8 to 17, unit 14 for 12 say.
        // StrengthMax() caps both.
        unit.baseLv_ = std::min(unit.id_ % 3 == 0 ? ABILITY_LEVEL + 2 : 8 + unit.id_ % 10, ShopData::StrengthMax());
        // Tests the level and not the id, since the cap may have kept it below 20. When it hasn't,
        // unit 6 has the ability open and unit 3 has it shut.
        if (unit.baseLv_ >= ABILITY_LEVEL && !unit.abilityOpen_.empty()) unit.abilityOpen_[0] = unit.id_ % 2 == 0;
        unit.getCollection_ = unit.id_ % 2 == 0;
        unit.new_ = false;
        // Ends as the last open unit with levels to gain, or null when there is none.
        if (!unit.IsBaseLvMax()) trainee = &unit;
    }
    if (trainee) trainee->LvupStart();
    for (ChipModel& chip : Xls::ChipModelList()) Achieve(chip, 520 - 60 * chip.id_);
    for (MagicData& magic : Xls::MagicDataList()) Achieve(magic, 12 + 9 * magic.id_);
}

/// Meets four in five of the foes and the terrain, and owns a third of the figures.
void FillCollection(UserData& user) {
    for (EnemyModel& enemy : Xls::EnemyModelList()) {
        if (enemy.isNotResist_ || enemy.id_ % 5 == 4) continue;
        // The product is taken before the remainder: enemy 10 counts 8 + 370 % 300 = 78. The
        // result lies between 8 and 307.
        Achieve(enemy, 8 + enemy.id_ * 37 % 300);
        enemy.openCollection_ = true;
        enemy.getCollection_ = enemy.id_ % 3 == 0;
        // A multiple of six is one of three as well, so the new marks fall only on enemies whose
        // figure is owned.
        enemy.collectionNew_ = enemy.pictureNew_ = enemy.id_ % 6 == 0;
    }
    for (TerrainModel& terrain : Xls::TerrainModelList()) {
        terrain.pictureOpen_ = terrain.openCollection_ = terrain.id_ % 5 != 4;
        terrain.getCollection_ = terrain.openCollection_ && terrain.id_ % 3 == 0;
    }
    for (Auren& god : Xls::AurenList()) god.getCollection_ = god.id_ % 3 == 0;

    Achieve(user.terrainAchieve_, 180);
    Achieve(user.gasAchieve_, 64);
    Achieve(user.waveAchieve_, 31);
    Achieve(user.casketAchieve_, 112);
    Achieve(user.aurenAchieve_, 23);
}

void GiveBelongings(UserData& user) {
    user.SetMoney(60000);
    user.SetTicket(4200);
    user.stamina_.SetValue(user.stamina_.ValueMax() - 3);
    for (ItemData& item : Xls::ItemDataList()) item.SetNum(3 + item.id_ % 4);
    for (const EquipData& model : Xls::EquipDataList()) {
        // The marks below go to equips_.back(), so they have to follow this piece directly. The
        // spare copy at level 1 comes after them, or it would get the marks instead.
        Get::Equip(model.id_, 1 + model.id_ * 7 % 30).Reflect();
        user.equips_.back()->new_ = model.id_ % 8 == 7;
        user.equips_.back()->lock_ = model.id_ % 8 == 3;
        if (model.id_ % 4 == 0) Get::Equip(model.id_, 1).Reflect();
    }
    for (Work& work : user.work_) {
        work.lv_ = {12, 8, 10};
        work.SetValue(work.VMax() / 4);
    }
}

/// The first deck has a free slot in each row; the others are as the shop sells them.
void BuildDecks(UserData& user) {
    DeckManager& decks = user.deckManager_;
    // Adds to the decks already in the list, as many as the shop level of ID_MY_SET, so
    // BuyUpgrades has to run before.
    for (int set = 0; set < ShopData::Level(ShopData::ID_MY_SET); ++set) decks.list_.push_back(Deck::CreateDefault());

    // Taken after the list has grown, because growth of a vector would leave the reference
    // dangling.
    Deck& deck = decks.list_.front();
    deck.Adjust();
    const auto freeUnitSlots = [&deck] {
        return std::count_if(deck.unit_.begin(), deck.unit_.end(),
                             [](const Deck::Slot& slot) { return slot[0] == Deck::TYPE_NONE; });
    };
    for (const FighterModel& unit : Xls::FighterModelList()) {
        // The free slots are counted afresh for each unit, and adding ends when one is left.
        if (unit.open_ && freeUnitSlots() > 1) deck.AddUnit(Deck::TYPE_UNIT, unit.id_);
    }
    const std::size_t pieces = deck.equip_.size() - 1;
    // Spreads the choice over all that is owned: 4 pieces out of 20 are numbers 0, 5, 10 and 15.
    for (std::size_t i = 0; i < pieces; ++i) deck.AddEquip(*user.equips_.at(i * user.equips_.size() / pieces));
    for (const auto& piece : user.equips_) decks.IsSetEquipAll(*piece);
    user.UpdateEquipEffect(decks.GetForce());
}

// The card must have at least `stamps` entries, as the index isn't checked.
StampSheet StampedCard(int type, int stamps) {
    StampSheet card(type);
    for (int i = 0; i < stamps; ++i) card.sheet_[i].isGet_ = true;
    card.lastGetTime_ = Lib::DateNowValue();
    return card;
}

void SendMail(UserData& user) {
    user.dailyStampSheet_ = StampedCard(StampSheet::TYPE_DAILY, 4);
    user.adStampSheet_ = StampedCard(StampSheet::TYPE_AD, 2);
    // The last two mails carry the item of the newest stamp: four daily stamps fill entries 0 to
    // 3, two ad stamps 0 and 1. Whoever changes those counts has to change these indices too.
    user.mail_ = {
        Mail::LvupEnd(0, Get::Ticket(80)),
        Mail::LvupEnd(1, Get::Equip(0, 3)),
        Mail::LvupEnd(2, Get::Money(500)),
        Mail::StageClear(0, 0, true),
        Mail::StageClear(1, 2, false),
        Mail::Figure(0),
        Mail::Terrain(0),
        Mail::Ad(user.adStampSheet_->sheet_[1].itemId_),
        Mail::Daily(user.dailyStampSheet_->sheet_[3].itemId_),
    };
}

}  // namespace

void MakeAdvancedSave() {
    AppData& app = AppData::GetInstance();
    UserData& user = *app.user_;
    user.flags_[UserData::FLAG_TUTORIAL] = true;
    S::System::Int::SetVer111Info(1);
    S::System::Int::SetGachaCount(150);

    ClearStages();
    BuyUpgrades();
    TrainUnits();
    FillCollection(user);
    GiveBelongings(user);
    BuildDecks(user);
    SendMail(user);
    // Comes last, so that the shop looks at the stages, levels and belongings as they will be
    // saved.
    for (ShopData& shop : Xls::ShopDataList()) shop.CheckOpen();
    app.SaveSystem();
}

}  // namespace kabbit::playtest
