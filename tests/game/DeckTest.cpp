/*
 * Checks how the deck manager turns stored slots into the force taken to battle, and how single
 * pieces of equipment behave. The deck stores references, and GetForce() resolves them afresh,
 * sorted and padded with null entries, so the tests change the deck, the tables or the owned
 * pieces and compare the next force. The later tests cover ids, levels and experience of new
 * pieces, the summed bonuses of passive ones and the charging of magic. Several of them write to
 * the shared tables to get round numbers.
 */
#include <climits>

#include "data/ChipModel.h"
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "game/MenuItem.h"
#include "save/SystemData.h"
#include "support/UserFixture.h"

namespace kabbit {
namespace {

class DeckTest : public UserFixture {
protected:
    // With the slot upgrades at their maximum the unit row has the ten places that the tests
    // expect.
    DeckTest() {
        for (int type : {ShopData::UNIT_SLOT_UP, ShopData::EQUIP_SLOT_UP}) {
            for (ShopData* slots : ShopData::Types[type]) slots->lv_ = slots->LvMax();
        }
        Decks().GetForce();
    }

    static DeckManager& Decks() { return User().deckManager_; }

    static std::shared_ptr<Equip> Win(int modelId, int lv) {
        Get::Equip(modelId, lv).Reflect();
        return User().equips_.back();
    }

    // Returns the table's own record, so changes to it reach the pieces of that model. The type
    // must occur in the table.
    static EquipData& ModelOfType(int type) {
        const auto& models = Xls::EquipDataList();
        return *std::find_if(models.begin(), models.end(), [type](const EquipData& m) { return m.type_ == type; });
    }
};

TEST_F(DeckTest, TheUnitRowHoldsBuildingsThenUnitsByCostThenGaps) {
    FighterModel& dear = Xls::FighterModelList()[0];
    FighterModel& middling = Xls::FighterModelList()[1];
    FighterModel& cheap = Xls::FighterModelList()[5];
    // Three distinct costs leave one possible order among the units.
    dear.cost_ = {9, 9};
    middling.cost_ = {5, 5};
    cheap.cost_ = {1, 1};
    Decks().Set(UnitObj(cheap));
    // Setting a unit a second time must not give it a second slot.
    Decks().Set(UnitObj(cheap));

    const auto row = [] {
        std::vector<UnitBaseData*> records;
        const Force force = Decks().GetForce();
        for (const auto& entry : force[FORCE_UNITS]) records.push_back(entry ? entry->AsRecord() : nullptr);
        return records;
    };
    const auto& chips = Xls::ChipModelList();
    std::vector<UnitBaseData*> expected{&chips[0], &chips[1], &chips[2], &cheap, &middling, &dear};
    // Three buildings and three units leave four gaps, held as null entries at the end.
    expected.resize(10);
    EXPECT_EQ(row(), expected);

    Decks().Remove(UnitObj(middling));
    EXPECT_FALSE(Decks().IsSet(UnitObj(middling)));
    // The dear unit moves up from index 5 to the freed index 4 and leaves a gap behind.
    expected[4] = std::exchange(expected[5], nullptr);
    EXPECT_EQ(row(), expected);

    // Written straight into the slot, because no record with this id exists that could be passed
    // to Set().
    Decks().list_[0].unit_[9] = {Deck::TYPE_UNIT, 9999};
    EXPECT_EQ(row(), expected) << "a unit that left the tables frees its slot";
}

TEST_F(DeckTest, AFullEquipmentRowTakesNoMoreAndASoldPieceFreesItsSlot) {
    for (int lv = 1; lv <= MenuItem::EquipMax(); ++lv) Decks().Set(UnitObj(Win(3, lv)));
    const UnitObj extra(Win(0, 1));
    Decks().Set(extra);
    EXPECT_FALSE(Decks().IsSet(extra));

    const Force before = Decks().GetForce();
    const auto& best = before[FORCE_EQUIPS].front();
    EXPECT_EQ(best->AsEquip()->lvo_.lv_, 10);
    // Takes the piece from the user's list only. The force made earlier still shares ownership, so
    // the reference to it stays valid below.
    std::erase(User().equips_, best->AsEquip());
    EXPECT_EQ(Decks().GetForce()[FORCE_EQUIPS].back(), nullptr);
    EXPECT_EQ(best->AsEquip()->SaleValue(), 500) << "an old force keeps its pieces alive";

    Decks().Set(extra);
    // The level 1 piece of model 0 comes before the higher levels of model 3, so level is not what
    // the row is sorted by first.
    EXPECT_EQ(*Decks().GetForce()[FORCE_EQUIPS].front(), extra);
}

TEST_F(DeckTest, APieceInAnyDeckIsInUse) {
    const auto piece = Win(0, 1);
    const auto spare = Win(0, 1);
    Decks().list_.push_back(Deck::CreateDefault());
    Decks().list_.back().AddEquip(*piece);
    // IsSet() looks at the current deck, whereas IsSetEquipAll() searches all of them and leaves
    // its answer in use_. The spare has the same model and level, which shows that pieces are told
    // apart by themselves.
    EXPECT_FALSE(Decks().IsSet(UnitObj(piece)));
    Decks().IsSetEquipAll(*piece);
    Decks().IsSetEquipAll(*spare);
    EXPECT_TRUE(piece->use_);
    EXPECT_FALSE(spare->use_);
}

TEST_F(DeckTest, NewPiecesGetTheNextIdAndALevelInRange) {
    // Ids wrap to 0 before INT_MAX: the first piece gets INT_MAX - 1 and the next one 0.
    S::System::Int::SetCreateId(INT_MAX - 1);
    const Equip low(0, 0);
    const Equip high(0, 70);
    EXPECT_EQ(low.uniqueId_, INT_MAX - 1);
    EXPECT_EQ(high.uniqueId_, 0);
    EXPECT_EQ(low.lvo_.lv_, 1);
    EXPECT_EQ(high.lvo_.lv_, 50);
    EXPECT_EQ(Equip(0, 2).lvo_.exp_, 29);
    EXPECT_EQ(Equip(0, 4).lvo_.exp_, 354);

    // A material is worth 50 a level, so 3 * 50 = 150, and twice that when it is of the target's
    // own model.
    EXPECT_EQ(Equip(1, 3).Exp(low), 150);
    EXPECT_EQ(Equip(0, 3).Exp(low), 300);
}

TEST_F(DeckTest, EveryPassivePieceAddsToItsOwnTotalAndExplainsItself) {
    for (EquipData& model : Xls::EquipDataList()) {
        if (model.IsMagic()) continue;
        SCOPED_TRACE(model.id_);
        // The two values apply at level 1 and level 50. One piece of each gives 5 + 7.5 = 12.5,
        // and the null slot between them must be passed over.
        model.floatValue_ = {5, 7.5f};
        Force force;
        force[FORCE_EQUIPS] = {std::make_shared<UnitObj>(Win(model.id_, 1)), nullptr,
                               std::make_shared<UnitObj>(Win(model.id_, 50))};
        User().UpdateEquipEffect(force);
        for (const EquipData& other : Xls::EquipDataList()) {
            // The other kinds must read 0, which also shows that the totals of the previous model
            // were cleared by the update.
            EXPECT_EQ(User().equipEffect_.GetValue(other.type_, other.subType_), &other == &model ? 12.5f : 0);
        }

        const std::string text = force[FORCE_EQUIPS].back()->Explain();
        EXPECT_NE(text.find("7.50"), std::string::npos) << text;
        // A leftover '<' would be a placeholder that was never filled in.
        EXPECT_EQ(text.find('<'), std::string::npos) << text;
    }
}

TEST_F(DeckTest, MagicChargesFasterWithTheSpeedBonusAndStopsWhenFull) {
    EquipData& model = ModelOfType(EquipData::TYPE_MAGIC);
    model.floatValue_ = {1, 2};
    model.Magic()->moveMul_ = 10;
    User().equipEffect_.magicSpeed_ = 50;
    Equip scroll(model.id_, 1);
    Equip charm(ModelOfType(EquipData::TYPE_UNIT).id_, 1);

    int ticks = 0;
    for (; !scroll.IsMagicEnable() && ticks < 5000; ++ticks) scroll.MagicUpdate();
    // A full charge is 1980, and the 50 percent bonus adds 1.5 a tick: 1980 / 1.5 = 1320.
    EXPECT_EQ(ticks, 1320);
    scroll.AddMagicRatio(0.5f);
    // The charge was already full, so another half leaves it at the maximum.
    EXPECT_EQ(scroll.magicTime_, 1980);

    charm.Full();
    EXPECT_FALSE(charm.IsMagicEnable());
}

}  // namespace
}  // namespace kabbit
