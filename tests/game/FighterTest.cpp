/*
 * Plays short battles on the grid and checks what fighters and buildings do: which enemies an
 * attack reaches, where pushes leave both sides, how healing, guarding and charging run, and when
 * a building pays out. A test places units and enemies on cells, advances time, then reads the
 * outcome from their fields, with damageUnit_ telling who struck an enemy. Most combat tests
 * update just the player, so distances stay as they were set up; the others advance through the
 * fixture's Tick and TickUntil.
 */
#include "data/Ability.h"
#include "data/ChipModel.h"
#include "data/FighterModel.h"
#include "ext/util/Lib.h"
#include "game/Fighter.h"
#include "game/effect/GetPoint.h"
#include "library/ui/Motion.h"
#include "main/R.h"
#include "main/Xls.h"
#include "support/Allocations.h"
#include "support/BattleFixture.h"

namespace kabbit {
namespace {

class FighterTest : public BattleFixture {
protected:
    /// Only the player's side moves, so enemies stay where they are put.
    void TickUnits(int ticks) {
        for (int i = 0; i < ticks; ++i) player().Update();
    }

    // Gives up after 200 updates, so a test that expects a miss still ends, and returns at once if
    // the enemy has already been hit.
    void TickUnitsUntilHit(const Enemy& enemy) {
        for (int i = 0; i < 200 && !enemy.damageUnit_; ++i) player().Update();
    }
};

TEST_F(FighterTest, EveryAttackerHitsWhatStandsBeforeItEvenInTheCorners) {
    const EnemyModel& monster = NewEnemyModel();
    for (const FighterModel& model : Xls::FighterModelList()) {
        // For the models that do not attack, the wait below runs its full 200 updates and
        // damageUnit_ has to stay null.
        const bool attacks =
            !model.IsNoAttack() && model.type_ != FighterModel::TYPE_HEAL && model.type_ != FighterModel::TYPE_NONE;
        // Starting in column 10 puts the enemy in column 11, the last one, so the second case
        // covers the far corner.
        for (const ChipIndex at : {ChipIndex{0, 0}, {10, 4}}) {
            // The same two cells serve all models, so each case begins a new day instead of adding
            // to the previous pair.
            NewDay();
            const Fighter& unit = AddUnit(model.id_, at.ax, at.ay);
            const Enemy& enemy = AddEnemy(monster, at.ax + 1, at.ay);
            TickUnitsUntilHit(enemy);
            EXPECT_EQ(enemy.damageUnit_, attacks ? &unit : nullptr) << "unit " << model.id_ << " in column " << at.ax;
        }
    }
}

TEST_F(FighterTest, ALineScanTakesOnlyTheFrontEnemyButAnAreaTakesAll) {
    const EnemyModel& monster = NewEnemyModel();
    AddUnit(Swordsman().id_, 2, 0);
    AddOfType(FighterModel::TYPE_AREA, 2, 4);
    const Enemy& behind = AddEnemy(monster, 3, 0);
    Enemy& front = AddEnemy(monster, 3, 0);
    Enemy& armoured = AddEnemy(monster, 3, 0);
    // All three enemies share column 3, so these offsets decide the order seen from the unit:
    // armoured nearest, then front, then behind. The scan has to pass over the armoured one and
    // stop at the next.
    front.x_ -= 3;
    armoured.x_ -= 6;
    armoured.armorTime_ = 10;
    const Enemy& near = AddEnemy(monster, 3, 4);
    const Enemy& far = AddEnemy(monster, 4, 4);

    TickUnitsUntilHit(near);
    // Returns at once if the front enemy was already struck during the wait for the area unit.
    TickUnitsUntilHit(front);
    EXPECT_TRUE(front.damageUnit_ && near.damageUnit_ && far.damageUnit_);
    EXPECT_FALSE(behind.damageUnit_ || armoured.damageUnit_);
}

TEST_F(FighterTest, SideAttacksReachUpOrDown) {
    const EnemyModel& monster = NewEnemyModel();
    const Fighter& chainsaw = AddUnit(FighterModel::ID_CHAINSAW, 2, 2);
    const Fighter& drill = AddUnit(FighterModel::ID_DRILL, 6, 2);
    // Listed as row 1 then row 3 for each column, the same order as the attackers below: the
    // chainsaw reaches row 1 and the drill row 3.
    const std::array enemies = {&AddEnemy(monster, 2, 1), &AddEnemy(monster, 2, 3), &AddEnemy(monster, 6, 1),
                                &AddEnemy(monster, 6, 3)};
    // A fixed count, because two of the four enemies are expected to remain untouched.
    TickUnits(40);
    const std::array<const UnitBase*, 4> attackers = {&chainsaw, nullptr, nullptr, &drill};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(enemies[i]->damageUnit_, attackers[i]);
}

TEST_F(FighterTest, ABlastHitsTheBossOnceAndCatchesTheArmoured) {
    const Fighter& unit = AddOfType(FighterModel::TYPE_BLAST, 0, 2);
    Enemy& boss = AddEnemy(NewEnemyModel(), 8, 3, true);
    // With full health at 1000, the damage taken is simply 1000 minus HP.
    boss.hp_ = boss.hpMax_ = 1000;
    Enemy& armoured = AddEnemy(NewEnemyModel(), 8, 1);
    armoured.armorTime_ = 10;
    TickUnitsUntilHit(boss);
    // One hit takes at most 1.1 times the attack, or 1.65 times when critical, while two plain
    // hits take at least 1.8 times. A bound of 1.7 therefore tells one hit from two.
    EXPECT_LT(1000 - boss.HP(), unit.Attack() * 1.7f);
    EXPECT_EQ(armoured.damageUnit_, &unit);
}

TEST_F(FighterTest, APusherKnocksBackAndFollowsEvenOffTheGrid) {
    const Fighter& pusher = AddOfType(FighterModel::TYPE_PUSH_BACK, 3, 0);
    const Fighter& atEdge = AddOfType(FighterModel::TYPE_PUSH_BACK, 11, 4);
    const Enemy& enemy = AddEnemy(NewEnemyModel(), 4, 0);
    // Column 11 is the last, so this enemy has to share the cell of its pusher.
    const Enemy& cornered = AddEnemy(NewEnemyModel(), 11, 4);
    TickUnitsUntilHit(enemy);
    TickUnitsUntilHit(cornered);
    EXPECT_EQ(enemy.x_, Cell(5, 0).DrawX());
    EXPECT_EQ(pusher.Ax(), 4);
    EXPECT_EQ(cornered.x_, field().RightLimit());
    // Following the push takes the unit beyond the last column, where it no longer has a cell.
    EXPECT_EQ(atEdge.chip_, nullptr);
}

TEST_F(FighterTest, AMotionWhoseMarkerLayerIsAbsentNeverHits) {
    // Bound by reference, so the assignment below replaces the shared motion that the unit will
    // play, not a copy.
    Motion& attack = R::Body::Motion(Swordsman().motionAttack_);
    attack = Motion(6, {{Sprite{.FrameNo = 0}, Sprite{.FrameNo = 5}}, {Sprite{.FrameNo = 0, .TexId = -1}}});
    const Fighter& unit = AddUnit(Swordsman().id_, 2, 0);
    const Enemy& enemy = AddEnemy(NewEnemyModel(), 3, 0);
    TickUnits(4);
    // Shows that the attack did start; without this, the null at the end could just mean that the
    // unit never swung.
    EXPECT_EQ(unit.state_, Fighter::STATE_ATTACK);
    TickUnitsUntilHit(enemy);
    EXPECT_EQ(enemy.damageUnit_, nullptr);
}

TEST_F(FighterTest, ChargingFollowsCheersFrostAndTheGods) {
    Fighter& unit = AddUnit(Swordsman().id_, 2, 2);
    // Returns how much of the wait one tick removes. Resetting it to 20 makes each call
    // independent of the one before, and a result of 20 means the wait ended at once.
    const auto chargeInOneTick = [&] {
        unit.wait_ = 20;
        Tick();
        return 20 - unit.wait_;
    };
    EXPECT_EQ(chargeInOneTick(), 1);
    AddOfType(FighterModel::TYPE_SUPPORT, 1, 1);
    AddOfType(FighterModel::TYPE_SUPPORT, 3, 3);
    EXPECT_EQ(chargeInOneTick(), 1.5f);
    unit.ActiveUnitState(UnitState::TYPE_FREEZE);
    // Frost stops the charge entirely, even with both supporters in place.
    EXPECT_EQ(chargeInOneTick(), 0);
    player().auren_.healTime_ = 10;
    // The unit was never thawed by hand: while the heal time runs, the frost no longer holds back
    // the cheered rate.
    EXPECT_EQ(chargeInOneTick(), 1.5f);
    player().auren_.unitBoostTime_ = 10;
    EXPECT_EQ(chargeInOneTick(), 20);
}

TEST_F(FighterTest, AHealerMendsOthersEverySecondFrameAndItsOwnKindLess) {
    Fighter& healer = AddOfType(FighterModel::TYPE_HEAL, 2, 2);
    Build& patient = AddDummy(2, 1);
    healer.hp_ = patient.hp_ = 1;
    Tick(10);
    // Ten ticks with healing on every second one make 5 steps, each worth Attack() / 330 * 4.
    const float healed = 5 * healer.Attack() / 330 * 4;
    EXPECT_NEAR(patient.HP(), 1 + healed, 1e-4);
    EXPECT_EQ(healer.HP(), 1);

    AddOfType(FighterModel::TYPE_HEAL, 2, 3);
    Tick(10);
    // A second healer gives the first a quarter of what the dummy received; alone, the first did
    // not mend itself.
    EXPECT_NEAR(healer.HP(), 1 + healed / 4, 1e-4);
}

TEST_F(FighterTest, AShieldHoldsItsGuardWhileItIsHit) {
    Fighter& shield = AddOfType(FighterModel::TYPE_SHIELD, 2, 2);
    for (int i = 0; i < 5; ++i) {
        // A hit on each tick keeps the guard on its last frame instead of letting it play out.
        shield.Damage(1, false, nullptr, false);
        Tick();
        ASSERT_EQ(shield.state_, Fighter::STATE_GUARD);
        EXPECT_EQ(shield.frame_, shield.Motion().Length() - 1);
    }
    const int length = shield.Motion().Length();
    EXPECT_EQ(TickUntil([&] { return shield.state_ == Fighter::STATE_WAIT; }), 2 * length - 1);
}

TEST_F(FighterTest, ABuildingFillsIn330TicksAndKeepsTheExcess) {
    Build& tree = AddBuilding(ChipModel::TYPE_TREE, 2, 2);
    EXPECT_EQ(TickUntil([&] { return !Effects<effect::GetPoint>().empty(); }), 330);
    // The wood is not credited when the building fills: the effect has to travel first, and the
    // counter reacts 13 ticks later.
    EXPECT_EQ(TickUntil([&] { return player().point_[Point::WOOD].effect_; }), 13);
    Tick(40);
    EXPECT_NEAR(player().Wood(), tree.addPoint_, 1e-5);

    // A boosted tick adds 5, so 329 becomes 334; taking off the 330 that was paid out leaves 4.
    tree.value_ = 329;
    player().auren_.buildBoostTime_ = player().auren_.buildBoostMul_ = 5;
    Tick();
    EXPECT_FLOAT_EQ(tree.value_, 4);
}

TEST_F(FighterTest, AUnitsOwnFieldGrowsAndStaysWithItsFirstCell) {
    Learn(Swordsman(), Ability::RICE_PRODUCT);
    const Fighter& unit = AddUnit(Swordsman().id_, 2, 2);
    // Moves the unit away from the cell where its field began; the field has to keep that first
    // cell and go on growing by one a tick.
    field().PushBack(2, 2, 0, Lib::DIR_LEFT);
    Tick(10);
    EXPECT_EQ(unit.build_->value_, 10);
    EXPECT_EQ(unit.build_->chip_, &Cell(2, 2));
    EXPECT_EQ(player().stageScore_.buildCount_[ChipModel::TYPE_FIELD], 1);
}

TEST_F(FighterTest, WatchingForEnemiesAllocatesNothing) {
    // Spreads the units over rows of twelve by id: id 14, for instance, stands in column 2 of row
    // 1.
    for (const FighterModel& model : Xls::FighterModelList()) AddUnit(model.id_, model.id_ % 12, model.id_ / 12);
    // Lets work done on the first updates happen before the counting starts.
    TickUnits(2);
    EXPECT_EQ(CountAllocations([&] { TickUnits(100); }), 0u);
}

}  // namespace
}  // namespace kabbit
