/*
 * Covers the battle grid: finding cells from points, placing units and magic, the auras and links
 * between neighbours, and pushes. The fixture fills cells directly, while Drop() goes through
 * SetChip() as a player's drag would. Boosts, winds and removals are worked out during a tick, so
 * a change has to be followed by Tick() before its result can be read. Where two tests look alike,
 * the difference lies in who occupies a cell: a unit or building, terrain, or a passing enemy.
 */
#include "data/Ability.h"
#include "data/ChipModel.h"
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "ext/util/Lib.h"
#include "game/Equip.h"
#include "game/Field.h"
#include "game/effect/Departures.h"
#include "game/effect/DestructBomb.h"
#include "support/BattleFixture.h"

namespace kabbit {
namespace {

class FieldTest : public BattleFixture {
protected:
    // Aims at a point inside the cell, since SetChip() takes screen positions. The result tells
    // whether something was placed.
    bool Drop(const MenuItem& slot, int ax, int ay) {
        return field().SetChip(slot, Cell(ax, ay).DrawX(), Cell(ax, ay).CenterY());
    }

    void AddTerrain(int ax, int ay) {
        control().AddEnemy(Enemy::CreateTerrain(control(), field(), 0), ax, ay);
        // Enters the new terrain in the enemy map at once, so that the placement checks know of it
        // without a tick.
        control().SetMap();
    }
};

TEST_F(FieldTest, PointsMapToCellsUpToTheEdges) {
    const Rect area = field().chipArea_;
    // The grid is 12 cells of 26 points, 312 wide, so 311 is the last point of column 11 and 312
    // is already outside.
    EXPECT_EQ(field().GetChip(area.X + 311, area.Y + 10), &Cell(11, 0));
    EXPECT_EQ(field().GetChip(area.X + 312, area.Y + 10), nullptr);
    EXPECT_EQ(field().GetChip(area.X - 1, area.Y + 10), nullptr);
    EXPECT_EQ(field().GetChip(area.X, area.Y - 1), nullptr);
    // The index is not limited to the grid, and its axes differ: one point to the left is already
    // column -1, while the row stays 0 until a whole cell of 26 points above.
    EXPECT_EQ(field().GetChipIndex(area.X - 1, area.Y - 10), (ChipIndex{-1, 0}));
    EXPECT_EQ(field().GetChipIndex(area.X, area.Y - 26), (ChipIndex{0, -1}));
}

TEST_F(FieldTest, AreasAreDiscsForOddLengthsAndStopAtTheGrid) {
    // Length 1 is a cross of five cells, of which a corner keeps three, listed row by row.
    EXPECT_EQ(field().GetAreaChips(1, 0, 0), (std::vector{&Cell(0, 0), &Cell(1, 0), &Cell(0, 1)}));
    EXPECT_EQ(field().GetAreaChips(0, 5, 2).size(), 1u);
    EXPECT_EQ(field().GetAreaChips(3, 5, 2).size(), 13u);
    // An even length gives a square. The 3 by 3 cells around the bottom right corner keep four.
    EXPECT_EQ(field().GetAreaChips(2, 11, 4).size(), 4u);
    EXPECT_EQ(field().GetAreaChips(5, 2, 2, 3).size(), 15u);
}

TEST_F(FieldTest, SupportersBoostBuildingsByKindUnlessFrozen) {
    FighterModel& supporter = Swordsman();
    const Build& rice = AddBuilding(ChipModel::TYPE_FIELD, 4, 1);
    const Build& tree = AddBuilding(ChipModel::TYPE_TREE, 4, 2);
    AddUnit(supporter.id_, 3, 1);
    Fighter& second = AddUnit(supporter.id_, 5, 2);

    struct Case {
        int chipType;
        float rice, tree;
    };
    // Both supporters touch both buildings, beside or diagonally. A mine supporter gives each
    // 0.25, so 1 + 2 * 0.25 = 1.5, and a matching kind gives 0.5, so 1 + 2 * 0.5 = 2.
    for (const Case& c : {Case{FighterModel::CHIP_FIELD, 2, 1},
                          {FighterModel::CHIP_TREE, 1.5f, 2},
                          {FighterModel::CHIP_MINE, 1.5f, 1.5f}}) {
        supporter.chipType_ = c.chipType;
        Tick();
        EXPECT_EQ(rice.unitBoost_, c.rice);
        EXPECT_EQ(tree.unitBoost_, c.tree);
    }
    second.ActiveUnitState(UnitState::TYPE_FREEZE);
    Tick();
    // Still with the mine kind of the last case, but one supporter is frozen: 1 + 0.25.
    EXPECT_EQ(tree.unitBoost_, 1.25f);
}

TEST_F(FieldTest, AurasFollowAPushedUnit) {
    FighterModel& fanner = UnitOfType(FighterModel::TYPE_WIND);
    Learn(fanner, Ability::DELAY);
    AddUnit(fanner.id_, 2, 2);
    Tick();
    EXPECT_EQ(Cell(4, 2).wind_, 1);
    EXPECT_EQ(Cell(4, 2).attackSlowWind_, 1);

    ASSERT_TRUE(field().PushBack(2, 2, 0, Lib::DIR_UP));
    Tick();
    // The wind is worked out anew from where the unit now stands, so row 2 must have lost it and
    // row 1 gained it.
    EXPECT_EQ(Cell(4, 2).SlowRatio(), 0);
    EXPECT_EQ(Cell(4, 1).SlowRatio(), 1);
}

TEST_F(FieldTest, TheFallenFillTheGaugeAndMayExplodeButTheDismissedJustLeave) {
    const int bomber = UnitOfType(FighterModel::TYPE_NONE).id_;
    // Marks the unit as dismissed, not defeated: it leaves without a bomb and without filling the
    // gauge.
    AddUnit(bomber, 1, 1).isDestruct_ = true;
    Tick();
    // What the gauge gains in a single tick, used as the measure below.
    const float perTick = player().auren_.Point();
    EXPECT_EQ(Cell(1, 1).obj_, nullptr);
    EXPECT_EQ(Effects<effect::Dead>().size(), 1u);
    EXPECT_TRUE(Effects<effect::DestructBomb>().empty());

    AddUnit(bomber, 1, 1).SetHP(0);
    Tick();
    EXPECT_EQ(Effects<effect::DestructBomb>().size(), 1u);
    // Two ticks have passed, and the defeat adds as much as 165 more. The dismissal before it
    // added nothing.
    EXPECT_FLOAT_EQ(player().auren_.Point(), perTick * (2 + 165));
    EXPECT_TRUE(field().chipAll_.empty());
}

TEST_F(FieldTest, PlacingPaysAndNeedsAFreeCell) {
    const MenuItem& slot = UnitSlot();
    player().SetFood(10);
    AddTerrain(6, 2);
    EXPECT_FALSE(Drop(slot, 6, 2));
    // A point below the grid.
    EXPECT_FALSE(field().SetChip(slot, 160, 175));
    EXPECT_FALSE(Drop(MenuItem(nullptr, 0, 0), 3, 2));
    EXPECT_TRUE(Drop(slot, 3, 2));
    EXPECT_FALSE(Drop(slot, 3, 2));
    // One placement succeeded among all the attempts, so the cost is paid once.
    EXPECT_FLOAT_EQ(player().Food(), 10 - slot.Cost());
    EXPECT_EQ(player().stageScore_.unitCount_[slot.UnitModel()->id_], 1);
}

TEST_F(FieldTest, AMagicIsCastOnAnyCellAndRunsOut) {
    MagicData& energy = MagicOfType(MagicData::TYPE_ENERGY);
    energy.effectSec_ = 1;
    Equip& piece = Carry(EquipData::TYPE_MAGIC, energy.id_);
    NewDay();
    // A magic can be cast only when it is fully charged.
    piece.Full();
    const Build& dummy = AddDummy(5, 2);

    // The cast happens although the result is false, since nothing is placed on the cell. The
    // emptied charge and the count below show it.
    EXPECT_FALSE(Drop(player().menu_[FORCE_EQUIPS][0], 5, 2));
    EXPECT_EQ(piece.magicTime_, 0);
    EXPECT_EQ(player().stageScore_.magicCount_[energy.id_], 1);
    // One second of effect is about 33 ticks: still active here, gone two ticks later.
    Tick(33);
    EXPECT_TRUE(dummy.IsBoost());
    EXPECT_EQ(Cell(6, 2).fieldMagic(), &energy);
    Tick(2);
    EXPECT_FALSE(dummy.IsBoost());
    EXPECT_EQ(Cell(6, 2).fieldMagic(), nullptr);
}

TEST_F(FieldTest, SummonsFillTheCellsWithoutAnOccupantOrObject) {
    MagicData& summon = MagicOfType(MagicData::TYPE_SUM_KABBIT);
    // Length 1 covers the cross around (5, 2): the dummy's cell and the terrain's stay as they
    // are, and the other three get a unit, even the one where an enemy stands.
    summon.effectLength_ = 1;
    const Build& dummy = AddDummy(5, 1);
    AddTerrain(6, 2);
    AddEnemy(NewEnemyModel(), 4, 2);

    field().MoveMagic(summon, Cell(5, 2));
    EXPECT_EQ(Cell(5, 1).obj_, &dummy);
    EXPECT_EQ(Cell(6, 2).obj_, nullptr);
    for (const Chip* cell : {&Cell(4, 2), &Cell(5, 2), &Cell(5, 3)}) ASSERT_TRUE(cell->obj_ && cell->obj_->AsFighter());
    EXPECT_EQ(Cell(5, 3).obj_->jumpWait_, 4);

    // The summoned units are taken from the player's menu, so an empty one summons nobody.
    player().menu_[FORCE_UNITS].clear();
    field().MoveMagic(summon, Cell(1, 2));
    EXPECT_EQ(Cell(1, 2).obj_, nullptr);
}

TEST_F(FieldTest, GoldSparesTheBossAndTheLureBringsEnemies) {
    const Enemy& plain = AddEnemy(NewEnemyModel(), 8, 2);
    // Next to the centre and so within reach, to show that it is spared for being a boss.
    const Enemy& boss = AddEnemy(NewEnemyModel(), 8, 3, true);
    field().MoveMagic(MagicOfType(MagicData::TYPE_GOLD), Cell(8, 2));
    EXPECT_TRUE(plain.isGold_);
    EXPECT_FALSE(boss.isGold_);

    field().MoveMagic(MagicOfType(MagicData::TYPE_SUM_ENEMY), Cell(5, 0));
    const int ticks = TickUntil([&] { return !control().map_[0][5].empty(); });
    EXPECT_GE(ticks, 30);
    EXPECT_LE(ticks, 90);
}

TEST_F(FieldTest, LinksJoinTouchingOccupantsOfOneClass) {
    for (int type : {ShopData::OPEN_UNIT_LINK, ShopData::OPEN_CHIP_LINK}) Buy(type);
    for (int type : {ShopData::UNIT_LINK_UP, ShopData::CHIP_LINK_UP}) Buy(type, 2);
    // Two diagonal chains side by side, four units and four buildings. Each joins only its own
    // class, though the two touch everywhere.
    for (int i = 0; i < 4; ++i) {
        AddUnit(Swordsman().id_, i, i);
        AddDummy(i + 1, i);
    }
    // In thousandths. A unit gets 15 for each of the three others in its chain, 1000 + 3 * 15 =
    // 1045, and a building 30 each, which makes 1090.
    EXPECT_EQ(Cell(0, 0).bonusRatio_, 1045);
    EXPECT_EQ(Cell(1, 0).bonusRatio_, 1090);
    EXPECT_FLOAT_EQ(Cell(0, 0).obj_->AsFighter()->Attack(), Swordsman().StateAttack() * 1.045f);

    field().UpdateFieldLink(&Cell(1, 1));
    ASSERT_TRUE(field().chipLinks_);
    ASSERT_EQ(field().chipLinks_->list_.size(), 2u);
    // Seen from (1, 1), the end of the unit chain is two steps away, and the list begins with the
    // farthest.
    const ChipLink& farthest = field().chipLinks_->list_[0].list_.at(0);
    EXPECT_EQ(farthest.chip_, &Cell(3, 3));
    EXPECT_EQ(farthest.depth_, 2);

    // Breaks the unit chain: (0, 0) is left alone with no bonus, and (2, 2) keeps one partner,
    // worth 15. The links on display go too.
    Cell(1, 1).obj_->SetHP(0);
    Tick();
    EXPECT_EQ(Cell(0, 0).bonusRatio_, 1000);
    EXPECT_EQ(Cell(2, 2).bonusRatio_, 1015);
    EXPECT_FALSE(field().chipLinks_);
}

TEST_F(FieldTest, AnUnlinkableBuildingInheritsTheCellsOldBonus) {
    Buy(ShopData::OPEN_UNIT_LINK);
    AddUnit(Swordsman().id_, 0, 0);
    AddUnit(Swordsman().id_, 1, 0).SetHP(0);
    Tick();
    // Building links were never opened, so the 1005 from the two linked units is still in place on
    // this cell.
    AddDummy(1, 0);
    EXPECT_EQ(Cell(1, 0).bonusRatio_, 1005);
}

TEST_F(FieldTest, PushesAreStoppedByNeighboursSlidesAndFixing) {
    Learn(Swordsman(), Ability::FIXING);
    const Build& free = AddDummy(0, 0);
    AddDummy(1, 0);
    AddDummy(5, 3);
    AddUnit(Swordsman().id_, 6, 4);
    // The fixing ability reaches its neighbours during a tick, so without this one the second push
    // would succeed.
    Tick();

    EXPECT_FALSE(field().PushBack(1, 0, 100, Lib::DIR_LEFT));
    // The dummy touches the fixing unit diagonally, which is enough to hold it.
    EXPECT_FALSE(field().PushBack(5, 3, 100, Lib::DIR_LEFT));
    EXPECT_TRUE(field().PushBack(1, 0, 100, Lib::DIR_DOWN));
    // It is still sliding from the push just before, and a sliding piece cannot be pushed again.
    EXPECT_FALSE(field().PushBack(1, 1, 100, Lib::DIR_DOWN));

    EXPECT_TRUE(field().PushBack(0, 0, 100, Lib::DIR_LEFT));
    // Off the grid but alive: leaving by a push is not a death.
    EXPECT_EQ(free.chip_, nullptr);
    EXPECT_FALSE(free.IsDead());
    // The slide lasts 11 ticks, after which the same push is accepted.
    EXPECT_EQ(TickUntil([&] { return Effects<effect::PushEffect>().empty(); }), 11);
    EXPECT_TRUE(field().PushBack(1, 1, 100, Lib::DIR_DOWN));
}

}  // namespace
}  // namespace kabbit
