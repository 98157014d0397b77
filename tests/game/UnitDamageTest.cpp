/*
 * Checks what a single hit does to units, enemies and terrain: how much it takes off, what reduces
 * or absorbs it, and which side effects, such as pushes, stuns and afflictions, come with it. Most
 * tests call Damage directly, so the outcome does not depend on attack motions or reach. Since
 * damage is rolled at random, Spread repeats a hit many times and returns both ends of the range.
 */
#include "data/Ability.h"
#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "data/TerrainModel.h"
#include "game/effect/Labels.h"
#include "game/enemy/DivideEffect.h"
#include "main/Xls.h"
#include "support/BattleFixture.h"

namespace kabbit {
namespace {

class UnitDamageTest : public BattleFixture {
protected:
    /// The least and the most that many hits of 100 take off.
    static std::pair<float, float> Spread(UnitBase& target, bool critical, UnitBase* attacker, bool range = false) {
        // The starting pair lies outside what a hit can produce, so the first hit replaces both
        // ends.
        std::pair<float, float> spread{1000, 0};
        for (int i = 0; i < 400; ++i) {
            // Health is restored before each hit, so losses do not add up and the target never
            // runs out.
            target.hp_ = target.hpMax_ = 1000;
            target.Damage(100, critical, attacker, range);
            spread = {std::min(spread.first, 1000 - target.hp_), std::max(spread.second, 1000 - target.hp_)};
        }
        return spread;
    }

    static std::pair<float, float> Between(float least, float most) { return {least, most}; }
};

TEST_F(UnitDamageTest, SpreadCriticalsAndDefences) {
    Build& dummy = AddDummy(0, 0);
    // A hit varies by a tenth either way, and a critical one is worth half as much again: 90 * 1.5
    // = 135 and 110 * 1.5 = 165.
    EXPECT_EQ(Spread(dummy, false, nullptr), Between(90, 110));
    EXPECT_EQ(Spread(dummy, true, nullptr), Between(135, 165));
    Learn(Swordsman(), Ability::DAMAGE_HALF);
    EXPECT_EQ(Spread(AddUnit(Swordsman().id_, 1, 0), false, nullptr), Between(45, 55));

    Buy(ShopData::DEFENCE_LONG_RANGE, 3);
    // A close hit keeps its full range despite the purchase, which lowers just the hits flagged as
    // ranged.
    EXPECT_EQ(Spread(dummy, false, nullptr).second, 110);
    EXPECT_LT(Spread(dummy, false, nullptr, true).second, 110);
}

TEST_F(UnitDamageTest, BubblesAbsorbOneHitEach) {
    Build& dummy = AddDummy(0, 0);
    dummy.bubbleShield_ = 2;
    for (int hit = 0; hit < 3; ++hit) {
        // Checked before each hit, so the third pass proves that both bubbles held; the third hit
        // then gets through.
        EXPECT_EQ(dummy.HpRatio(), 1);
        dummy.Damage(10, false, nullptr, false);
    }
    EXPECT_LT(dummy.HpRatio(), 1);
}

TEST_F(UnitDamageTest, AttributesScaleDamageButAnImmuneMonsterStillReacts) {
    EnemyModel& model = NewEnemyModel();
    // Lower grades mean more damage: 0 doubles a hit, 1 makes it one and a half times as strong,
    // and 4 cancels it.
    model.atttibute_[FighterModel::Atttibute::TYPE_FIRE] = 0;
    model.atttibute_[Swordsman().attributeType_] = 4;
    // Added before the flame is learned, so this unit strikes with its own attribute, to which the
    // monster is immune.
    Fighter& plain = AddUnit(Swordsman().id_, 0, 0);
    Learn(Swordsman(), Ability::ENCHANT_FLAME);
    Enemy& enemy = AddEnemy(model, 5, 2);
    EXPECT_EQ(Spread(enemy, false, &AddUnit(Swordsman().id_, 1, 0)), Between(180, 220));

    model.divide_ = model.bound_ = true;
    model.breedingId_ = {0};
    // The hits in Spread lowered the health, so it is filled again before the immune hits are
    // judged.
    enemy.hp_ = enemy.hpMax_;
    const float x = enemy.x_;
    for (int hit = 0; hit < 4; ++hit) enemy.Damage(100, false, &plain, false);
    EXPECT_EQ(enemy.HpRatio(), 1);
    // Each hit throws the monster back by 13 although it takes no health.
    EXPECT_EQ(enemy.x_, x + 4 * 13);
    EXPECT_EQ(Effects<DivideEffect>().size(), 2u);
}

TEST_F(UnitDamageTest, TerrainTakesTheAttributeValueOrNothing) {
    Swordsman().attributeValue_ = 3;
    // A reference into the table, so that changing it alters the rock's defence between the hits.
    int& grade = Xls::TerrainModelList()[0].atttibute_[Swordsman().attributeType_];
    Fighter& unit = AddUnit(Swordsman().id_, 0, 0);
    Enemy& rock = Enemy::CreateTerrain(control(), field(), 0);
    grade = 4;
    rock.Damage(100, false, &unit, false);
    // At grade 4 the hit is not even recorded.
    EXPECT_EQ(rock.damageUnit_, nullptr);
    grade = 1;
    // Terrain ignores both the 100 and the random spread: the attribute value 3 times 1.5 is
    // always 4.5.
    EXPECT_EQ(Spread(rock, false, &unit), Between(4.5f, 4.5f));
}

TEST_F(UnitDamageTest, APushMovesOnlyTheLastOfARow) {
    EnemyModel& model = NewEnemyModel();
    model.push_ = true;
    const Build& last = AddDummy(2, 0);
    AddDummy(3, 0);
    Build& front = AddDummy(4, 0);
    front.Damage(10, false, &AddEnemy(model, 5, 0), false);
    // The push passes along the row to the dummy farthest from the enemy, the one with a free cell
    // beside it, while the one that was struck keeps its place and loses health.
    EXPECT_EQ(last.Ax(), 1);
    EXPECT_EQ(front.Ax(), 4);
    EXPECT_LT(front.HpRatio(), 1);
}

TEST_F(UnitDamageTest, HitsOnTheDepartedNeitherPushNorStun) {
    EnemyModel& model = NewEnemyModel();
    model.push_ = model.stan_ = true;
    Enemy& enemy = AddEnemy(model, 9, 4);
    Build& edge = AddDummy(0, 0);
    const Build& neighbour = AddDummy(2, 1);
    Build& dead = AddDummy(3, 1);
    // Stuns need twenty quiet ticks first; waiting here means that a missing stun below is not
    // just a matter of time.
    Tick(20);

    // The first hit pushes the dummy out of column 0 and off the grid; the second strikes it when
    // it has already gone.
    for (int hit = 0; hit < 2; ++hit) edge.Damage(10, false, &enemy, false);
    EXPECT_TRUE(edge.IsOffGrid());
    EXPECT_EQ(edge.HpRatio(), 1);
    dead.SetHP(0);
    dead.Damage(10, false, &enemy, false);
    // Had the dead dummy still passed on the push, its neighbour would have moved to column 1.
    EXPECT_EQ(neighbour.Ax(), 2);

    // Without the push, the enemy's stun is what remains to be tested.
    model.push_ = false;
    const std::size_t effects = field().effect_.size();
    edge.Damage(10, false, &enemy, false);
    EXPECT_FALSE(edge.IsStan());
    EXPECT_EQ(field().effect_.size(), effects);
}

TEST_F(UnitDamageTest, StunsNeedTwentyQuietTicks) {
    Build& dummy = AddDummy(0, 0);
    // Tries to stun on each call and reports just the moment a stun begins, not the ticks during
    // which it lasts.
    const auto stuns = [&] {
        const bool was = dummy.IsStan();
        dummy.ActiveStan(1);
        return !was && dummy.IsStan();
    };
    EXPECT_EQ(TickUntil(stuns), 20);
    EXPECT_EQ(TickUntil(stuns), 40);
}

TEST_F(UnitDamageTest, AfflictionsSpareTheResistantAndTintByTheFirstToEnd) {
    Swordsman().isResist_ = true;
    Fighter& unit = AddUnit(Swordsman().id_, 0, 0);
    Build& dummy = AddDummy(1, 0);
    // Zero damage leaves the affliction as the sole effect of the hit.
    unit.Damage(0, false, nullptr, false, UnitState::TYPE_POISON);
    dummy.Damage(0, false, nullptr, false, UnitState::TYPE_POISON);
    EXPECT_FALSE(unit.IsStatePoison());

    Tick(10);
    EXPECT_FLOAT_EQ(dummy.HP(), 960);
    dummy.ActiveUnitState(UnitState::TYPE_FREEZE);
    // The poison began ten ticks earlier and ends first, so it sets the colour; once it is gone,
    // the frost's colour takes over.
    EXPECT_EQ(dummy.GetStateColor(), UnitState::TYPE_COLOR[UnitState::TYPE_POISON]);
    EXPECT_EQ(TickUntil([&] { return !dummy.IsStatePoison(); }), 89);
    EXPECT_EQ(dummy.GetStateColor(), UnitState::TYPE_COLOR[UnitState::TYPE_FREEZE]);
}

}  // namespace
}  // namespace kabbit
