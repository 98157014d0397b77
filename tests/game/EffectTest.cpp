/*
 * Runs the effects of a battle by themselves: shots, thrown balls, lobbed attacks, bombs and
 * drops. Shoot() and Throw() put one into the field's list, and PlayOut() updates that list until
 * it is empty while noting the ticks on which a target was hit. Units do not act meanwhile, so
 * positions and timing follow from the effects alone. Who was hit, and by whom, is read from
 * isHit_ and damageUnit_.
 */
#include "data/Ability.h"
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "ext/util/Lib.h"
#include "game/UserData.h"
#include "game/effect/Attack.h"
#include "game/effect/Bound.h"
#include "game/effect/Bullet.h"
#include "game/effect/Labels.h"
#include "game/effect/Money.h"
#include "library/ui/Motion.h"
#include "main/R.h"
#include "support/BattleFixture.h"

namespace kabbit {
namespace {

constexpr int SHOT = R::Effect::MOTION_BALL_FIRE;

class EffectTest : public BattleFixture {
protected:
    // A positive speed flies right, towards the enemies, and a negative one left. The shooter is
    // also the unit credited with the damage, unless a reflector returns the shot.
    void Shoot(UnitBase& shooter, int ax, int ay, float speed, int pierce = 0) {
        field().AddEffect<effect::Bullet>(field(), SHOT, ay, Cell(ax, ay).DrawX(), Cell(ax, ay).CenterY(), speed, 1,
                                          false, shooter, pierce, 0);
    }

    void Throw(UnitBase& thrower, int ax, int ay) {
        field().AddEffect<effect::Bound>(field(), SHOT, ay, Cell(ax, ay).DrawX(), Cell(ax, ay).DrawY(), -10, 1, false,
                                         thrower);
    }

    /// Runs only the effects, to their end; returns the ticks on which the target was hit.
    std::vector<int> PlayOut(UnitBase& target) {
        std::vector<int> hits;
        // Ticks count from 1. The limit ends the loop for an effect that never finishes, and the
        // expectation after it then fails.
        for (int tick = 1; !field().effect_.empty() && tick < 2000; ++tick) {
            field().UpdateEffects();
            // Clearing the flag while reading it keeps one hit from being counted again on the
            // next tick.
            if (std::exchange(target.isHit_, false)) hits.push_back(tick);
        }
        EXPECT_TRUE(field().effect_.empty());
        return hits;
    }
};

TEST_F(EffectTest, APlainShotStopsAtTheLeftmostEnemyAndAPiercingOneHitsEveryFifthTick) {
    Fighter& archer = AddOfType(FighterModel::TYPE_BULLET, 0, 1);
    Enemy& second = AddEnemy(NewEnemyModel(), 5, 1);
    Enemy& first = AddEnemy(NewEnemyModel(), 5, 1);
    // The enemy added first stands half a cell further right, so taking the first one in the list
    // would hit the wrong enemy.
    second.x_ += 0.5f;
    Shoot(archer, 5, 1, 1);
    EXPECT_EQ(PlayOut(first).size(), 1u);
    EXPECT_EQ(second.damageUnit_, nullptr);

    second.SetHP(0);
    // So slow that it stays on the target throughout. A pierce of 3 gives three hits, at ticks 1,
    // 6 and 11.
    Shoot(archer, 5, 1, 0.1f, 3);
    EXPECT_EQ(PlayOut(first), (std::vector{1, 6, 11}));
}

TEST_F(EffectTest, AnEnemyShotPassesASlidingUnitAndEndsOnOneThatStopsPiercing) {
    Learn(Swordsman(), Ability::THROUGH_DISABLE);
    const Build& sliding = AddDummy(6, 0);
    // Pushes the dummy from row 0 into the shot's row, where it is still sliding when the shot
    // comes by.
    field().PushBack(6, 0, 0, Lib::DIR_DOWN);
    Fighter& stopper = AddUnit(Swordsman().id_, 4, 1);
    const Build& behind = AddDummy(2, 1);
    // A pierce of 50 would carry the shot on to the dummy in column 2, so only the stopper's
    // ability can end it in column 4.
    Shoot(AddEnemy(NewEnemyModel(), 9, 1), 8, 1, -1, 50);
    EXPECT_EQ(PlayOut(stopper).size(), 1u);
    EXPECT_FALSE(sliding.damageUnit_ || behind.damageUnit_);
}

TEST_F(EffectTest, AReflectorReturnsShotsAndBallsUnlessFrozen) {
    Fighter& batter = AddOfType(FighterModel::TYPE_REFLECT, 4, 1);
    Enemy& enemy = AddEnemy(NewEnemyModel(), 8, 1);
    Shoot(enemy, 5, 1, -1);
    // The enemy is hit by its own shot, which starts in column 5, meets the batter in column 4 and
    // comes back.
    EXPECT_EQ(PlayOut(enemy).size(), 1u);
    Throw(enemy, 5, 1);
    EXPECT_EQ(PlayOut(enemy).size(), 1u);
    EXPECT_EQ(enemy.damageUnit_, &batter);
    EXPECT_EQ(batter.state_, Fighter::STATE_REFLECT);

    // A frozen batter returns neither the shot nor the ball, so the enemy must not be hit at all.
    batter.ActiveUnitState(UnitState::TYPE_FREEZE);
    Shoot(enemy, 5, 1, -1);
    Throw(enemy, 5, 1);
    EXPECT_TRUE(PlayOut(enemy).empty());
}

TEST_F(EffectTest, AReflectorShovedOffTheGridStillReturnsTheShotAndShowsNoMiss) {
    EnemyModel& model = NewEnemyModel();
    model.push_ = true;
    Enemy& enemy = AddEnemy(model, 4, 3);
    const Fighter& batter = AddOfType(FighterModel::TYPE_REFLECT, 0, 3);
    // The enemy's attack pushes, and the batter stands in the first column, so being hit shoves it
    // off the grid while it returns the shot.
    Shoot(enemy, 1, 3, -1);
    EXPECT_EQ(PlayOut(enemy).size(), 1u);
    EXPECT_EQ(batter.chip_, nullptr);

    int misses = 0;
    // In the dark a reflection fails by chance, so it is tried 20 times to see at least one
    // failure.
    for (int i = 0; i < 20; ++i) {
        Fighter& blind = AddOfType(FighterModel::TYPE_REFLECT, 0, 3);
        blind.ActiveUnitState(UnitState::TYPE_DARK);
        misses += !blind.Reflect(1, enemy, 0);
    }
    EXPECT_GT(misses, 0);
    EXPECT_TRUE(Effects<effect::Miss>().empty());
}

TEST_F(EffectTest, AFailingShotIsLoggedAndLeavesNoGapInTheList) {
    constexpr int NO_SUCH_MOTION = 9999;
    Enemy& enemy = AddEnemy(NewEnemyModel(), 9, 1);
    field().AddEffect<effect::Bullet>(field(), NO_SUCH_MOTION, 1, 100, 100, -1, 1, false, enemy, 0, 0);
    Shoot(enemy, 0, 1, -100);
    EXPECT_ANY_THROW(field().UpdateEffects());
    EXPECT_TRUE(host.HasLogged("errLine : 1"));
    // Of the two shots one remains, and as a real object: an update that ends in an exception must
    // not leave a null entry for the next one to run into.
    ASSERT_EQ(field().effect_.size(), 1u);
    EXPECT_NE(field().effect_.front(), nullptr);
}

TEST_F(EffectTest, ASpentBallExplodesOnAnEmptyCell) {
    // A full row above the ball's own row, there to catch the blast.
    for (int ax = 0; ax < Field::SizeW; ++ax) AddDummy(ax, 0);
    Enemy& enemy = AddEnemy(NewEnemyModel(), 11, 1);
    Throw(enemy, 11, 1);
    PlayOut(enemy);
    const auto& row = field().chips_[0];
    // PlayOut() cleared the flag of the enemy alone, so the dummies still show who was hit.
    // Exactly one means that the ball exploded on a single cell.
    EXPECT_EQ(std::count_if(row.begin(), row.end(), [](const Chip& chip) { return chip.obj_->isHit_; }), 1);
}

TEST_F(EffectTest, ALobbedAttackFliesAndThenHitsEveryFourthFrame) {
    // Replaces the motion from the data so that the expected ticks rest on a known one.
    R::Effect::Motion(SHOT) = Motion(10, {});
    Build& dummy = AddDummy(2, 2);
    field().AddEffect<effect::Attack>(Cell(2, 2), SHOT, 200, 50, 1, false, nullptr, nullptr, false);
    EXPECT_EQ(PlayOut(dummy), (std::vector{15, 19, 21}));
}

TEST_F(EffectTest, ADeadBomberHitsTheBossOnceAndIsCreditedForIt) {
    Fighter& bomber = AddOfType(FighterModel::TYPE_NONE, 5, 2);
    Enemy& boss = AddEnemy(NewEnemyModel(), 6, 3, true);
    // Enough health to survive the bomb, so that the loss shows its full damage.
    boss.hp_ = boss.hpMax_ = 1000;
    bomber.SetHP(0);
    // This update finds the bomber dead and sets off its bomb; PlayOut() then runs the explosion.
    field().Update();
    PlayOut(boss);
    // The tolerance leaves room for the spread of one hit, while a second hit would double the
    // loss and fail.
    EXPECT_NEAR(1000 - boss.HP(), bomber.Attack(), bomber.Attack() * 0.11f);
    EXPECT_EQ(boss.damageUnit_, &bomber);
}

TEST_F(EffectTest, ADropArrivesWholeAndScoresInWholeUnits) {
    Enemy& enemy = AddEnemy(NewEnemyModel(), 5, 2);
    effect::Money::Add(field(), enemy, Point::MONEY, 12, true);
    // The 12 are split over nine pieces whose values must add up to the whole sum again.
    EXPECT_EQ(Effects<effect::Money>().size(), 9u);
    PlayOut(enemy);
    EXPECT_FLOAT_EQ(player().Money(), 12);

    player().enemyScore_ = 0;
    user().enemyAddLv_ = 2;
    effect::Money::GetNetValue(player(), Point::FOOD, 0.6f);
    // The raised enemy level takes effect with the next day, so the same food scores nothing
    // before NewDay().
    EXPECT_EQ(player().enemyScore_, 0);
    NewDay();
    effect::Money::GetNetValue(player(), Point::FOOD, 0.6f);
    EXPECT_EQ(player().enemyScore_, 2 + 5);
}

TEST_F(EffectTest, MagicPowerGoesToTheMagicsThatAreNotFull) {
    effect::Money::Add(field(), AddDummy(0, 0), effect::Money::TYPE_MAGIC_POW, 1, true);
    // Without a magic in the equipment there is nothing to charge, so no drop appears.
    EXPECT_TRUE(field().effect_.empty());

    Equip& full = Carry(EquipData::TYPE_MAGIC, MagicData::TYPE_HEAL);
    const Equip& empty = Carry(EquipData::TYPE_MAGIC, MagicData::TYPE_WIND);
    NewDay();
    full.Full();
    Build& source = AddDummy(0, 0);
    effect::Money::Add(field(), source, effect::Money::TYPE_MAGIC_POW, 0.12f, true);
    EXPECT_EQ(field().effect_.size(), 3u);
    // The whole 0.12 must reach the magic that still has room, with no share lost to the full one.
    PlayOut(source);
    EXPECT_NEAR(empty.MagicRatio(), 0.12f, 1e-3);
}

}  // namespace
}  // namespace kabbit
