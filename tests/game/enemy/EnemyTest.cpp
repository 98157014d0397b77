/*
 * Checks how a single enemy walks, is slowed, poisoned, blown about, attacks, warps and grows into
 * a boss. Movement is mostly measured with Walk, which updates one enemy alone, so that auras and
 * magic written straight into the cells stay as they were set. Where other objects must react,
 * such as a wall or neighbours, the tests run the whole battle with Tick or TickUntil. All of them
 * start from a fresh enemy model, which some then alter.
 */
#include "data/MagicData.h"
#include "game/enemy/Enemy.h"
#include "library/ui/Motion.h"
#include "support/BattleFixture.h"

namespace kabbit {
namespace {

class EnemyTest : public BattleFixture {
protected:
    /// How far the enemy walks in `ticks` of its own updates, during which the cells keep their auras.
    static float Walk(Enemy& enemy, int ticks) {
        // Enemies walk towards smaller x, so the result is positive for progress and negative when
        // the enemy was blown back.
        const float from = enemy.x_;
        for (int i = 0; i < ticks; ++i) enemy.Update();
        return from - enemy.x_;
    }

    void LayMagic(int type, int ax, int ay) const {
        Cell(ax, ay).fieldEffectId_ = MagicOfType(type).id_;
        // Time left and full time are set alike, and long enough that the magic does not run out
        // during a test.
        Cell(ax, ay).fieldEffectTime_ = Cell(ax, ay).fieldEffectMaxTime_ = 1000;
    }

    EnemyModel& model = NewEnemyModel();
};

TEST_F(EnemyTest, PaceFollowsTheCellUnderIt) {
    constexpr int NO_MAGIC = -1;
    // The pace is the share of the model's speed. Wind or quake alone leaves it at 0.75, and only
    // both together lower it to 0.5. Slowing auras take half of the pace from an ordinary enemy
    // and a quarter from a resistant one, so 0.75 becomes 0.375 or 0.5625.
    const struct {
        const char* name;
        float wind, quake;
        int slowAuras, magic;
        bool resist;
        float pace;
    } cases[] = {
        {"plain", 0, 0, 0, NO_MAGIC, false, 0.75f},
        {"one aura", 3, 0, 0, NO_MAGIC, false, 0.75f},
        {"both auras", 1, 1, 0, NO_MAGIC, false, 0.5f},
        {"slowing auras", 0, 0, 1, NO_MAGIC, false, 0.75f * 0.5f},
        {"slowing auras, resistant", 0, 0, 1, NO_MAGIC, true, 0.75f * 0.75f},
        {"gravity", 0, 0, 0, MagicData::TYPE_GRAVITY, false, 0.75f * 0.5f},
        {"never below a quarter", 0, 0, 1, MagicData::TYPE_GRAVITY, false, 0.75f * 0.25f},
        {"frost", 0, 0, 0, MagicData::TYPE_FREEZE, false, 0},
        {"frost, resistant", 0, 0, 0, MagicData::TYPE_FREEZE, true, 0.75f * 0.75f},
    };
    int ax = 0;
    for (const auto& c : cases) {
        // Each case has a column of its own in row 2, from 1 to 9, so it does not inherit the
        // auras or magic of another.
        Chip& cell = Cell(++ax, 2);
        cell.wind_ = c.wind;
        cell.quake_ = c.quake;
        cell.attackSlowWind_ = cell.attackSlowQuake_ = c.slowAuras;
        if (c.magic != NO_MAGIC) LayMagic(c.magic, ax, 2);
        Enemy& enemy = AddEnemy(model, ax, 2);
        enemy.isResist_ = c.resist;
        EXPECT_NEAR(Walk(enemy, 40), 40 * model.GetSpeed() * c.pace, 0.01) << c.name;
    }
}

TEST_F(EnemyTest, IsArmouredForTwoSecondsAfterEnteringUnlessTimeStands) {
    Enemy& enemy = AddEnemy(model, 11, 0);
    // Starts to the right of the field with no cell under it; the armour is timed from the first
    // cell it touches.
    enemy.x_ = field().RightLimit() + 10;
    TickUntil([&] { return !enemy.GetUnderChip().empty(); });
    EXPECT_EQ(TickUntil([&] { return enemy.CheckDamage(); }), UnitBase::ARMOR_TIME);

    enemy.armorTime_ = UnitBase::ARMOR_TIME;
    // While time stands still the enemy does not move, and its fresh armour does not protect it.
    player().auren_.stopTime_ = 100;
    EXPECT_EQ(Walk(enemy, 10), 0);
    EXPECT_TRUE(enemy.CheckDamage());
}

TEST_F(EnemyTest, WindMovesEvenTheFrozenAndStopsAtTheEdge) {
    // The whole row is frozen, so the enemy cannot walk by itself and the distance comes from the
    // wind alone.
    for (int ax = 0; ax < Field::SizeW; ++ax) LayMagic(MagicData::TYPE_FREEZE, ax, 0);
    Enemy& enemy = AddEnemy(model, 1, 0);
    enemy.SetWind(false);
    EXPECT_FLOAT_EQ(Walk(enemy, 50), -130);
    enemy.SetWind(true);
    Walk(enemy, Enemy::WIND_MAX);
    EXPECT_EQ(enemy.x_, field().RightLimit());
}

TEST_F(EnemyTest, PoisonMagicAndPoisonStatusDrainSideBySide) {
    LayMagic(MagicData::TYPE_POISON, 5, 0);
    LayMagic(MagicData::TYPE_POISON, 5, 1);
    Enemy& weak = AddEnemy(model, 5, 0);
    Enemy& tough = AddEnemy(model, 5, 1);
    tough.isResist_ = true;
    weak.ActiveUnitState(UnitState::TYPE_POISON);
    Tick(50);
    // Magic and status together take 20 of 100 hp. The tough one has no status and resists the
    // magic, so it loses just 1.
    EXPECT_NEAR(weak.hp_, 80, 0.01);
    EXPECT_NEAR(tough.hp_, 99, 0.01);
}

TEST_F(EnemyTest, StopsToAttackAndWalksOnWhenTheWayIsClear) {
    Build& wall = AddDummy(3, 1);
    Enemy& enemy = AddEnemy(model, 5, 1);
    ASSERT_GT(TickUntil([&] { return wall.hp_ < 1000; }), 0);
    // It halts in the cell in front of the wall, not in the wall's own.
    EXPECT_EQ(enemy.GetUnderChip()[0], &Cell(4, 1));

    // The cooldown rests while the attack plays.
    const float hp = wall.hp_;
    const int attackLength = Enemy::GetMotion(model, model.motionAttack_).Length();
    // One round is the wait plus the length of the attack motion, give or take a tick.
    EXPECT_NEAR(TickUntil([&] { return wall.hp_ < hp; }), model.attackWait_ + attackLength, 1);

    wall.hp_ = 0;
    EXPECT_GT(TickUntil([&] { return enemy.state_ == Enemy::STATE_WALK; }), 0);
}

TEST_F(EnemyTest, AFrameWithoutItsLastLayerNeitherHitsNorHasAMuzzle) {
    const Sprite marker{.TexId = Enemy::HIT_MARKER, .X = -9};
    Enemy::GetMotion(model, model.motionAttack_) = Motion(6, {{Sprite{}, Sprite{.FrameNo = 5}}, {marker}});
    Enemy& enemy = AddEnemy(model, 5, 1);
    enemy.ChangeState(Enemy::STATE_ATTACK);
    // No Update runs here: the reads themselves step the motion, so an additional one in the loop
    // would shift the result. Five reads find frames without the marker, and the sixth comes round
    // to the frame that has it.
    for (int frame = 1; frame < 6; ++frame) {
        EXPECT_FALSE(enemy.Frame().hit_);
        EXPECT_EQ(enemy.HitSprite().X, 0);
    }
    EXPECT_TRUE(enemy.Frame().hit_);
    EXPECT_EQ(enemy.HitSprite().X, -9);
}

TEST_F(EnemyTest, RootedOnesAttackThinAirAndWarpersMoveOn) {
    model.type_ = EnemyModel::TYPE_PLANT;
    Enemy& plant = AddEnemy(model, 8, 0);
    // No target is placed, so the plant has to attack without one. It is killed afterwards to keep
    // it out of the count below.
    EXPECT_GT(TickUntil([&] { return plant.state_ == Enemy::STATE_ATTACK; }), 0);
    plant.hp_ = 0;

    EnemyModel& ghost = NewEnemyModel();
    ghost.type_ = EnemyModel::TYPE_WARP;
    ghost.range_ = 9;
    for (int i = 0; i < 10; ++i) AddEnemy(ghost, 0, 0);
    Tick(Enemy::FADE_MAX + 61 + Enemy::FADE_MAX + 5);
    // All ten left the row while it was being walked.
    ASSERT_EQ(Enemies().size(), 10u);
    for (int row = 0; row < Field::SizeH; ++row) {
        // An enemy that warps has to move to the list of its new row, or it would be looked up in
        // the wrong one.
        for (const Enemy* enemy : control().list_[row]) {
            EXPECT_GE(enemy->GetUnderChip()[0]->Ax, 9);
            EXPECT_EQ(enemy->GetUnderChip()[0]->Ay, row);
        }
    }
}

TEST_F(EnemyTest, ASupporterSpeedsUpItsNeighboursOnly) {
    EnemyModel& cheer = NewEnemyModel();
    cheer.atkType_ = EnemyModel::ATK_SUPPORT;
    cheer.attackWait_ = 5;
    const Enemy& supporter = AddEnemy(cheer, 8, 2);
    // One step away diagonally and so still a neighbour, while the other enemy is two rows off.
    Enemy& near = AddEnemy(model, 9, 1);
    const Enemy& far = AddEnemy(model, 8, 4);
    ASSERT_GT(TickUntil([&] { return near.highSpeed_ > 0; }), 0);
    EXPECT_EQ(supporter.highSpeed_ + far.highSpeed_, 0);
    // The boost triples the usual pace of 0.75.
    EXPECT_NEAR(Walk(near, 10), 10 * 3 * 0.75 * model.GetSpeed(), 0.01);
}

TEST_F(EnemyTest, ABossModelIsAMiniBossUnlessItComesBig) {
    model.isBoss_ = true;
    model.atkType_ = EnemyModel::ATK_AREA;
    const Enemy& mini = AddEnemy(model, 5, 0);
    EXPECT_FLOAT_EQ(mini.hpMax_, 125);
    EXPECT_FLOAT_EQ(mini.Attack(), 25);
    EXPECT_FLOAT_EQ(mini.Speed(), 0.4f);
    EXPECT_TRUE(mini.isResist_ && !mini.isAchieve_);

    const Enemy& boss = AddEnemy(model, 11, 3, true);
    EXPECT_FALSE(boss.IsMiniBoss());
    EXPECT_FLOAT_EQ(boss.hpMax_, 100);
    // The big boss covers two columns and three rows. From column 11, row 3 that includes column
    // 10, row 1, where the map must list it as well.
    EXPECT_EQ(boss.GetUnderChip().size(), 6u);
    EXPECT_EQ(control().map_[1][10].size(), 1u);
}

TEST_F(EnemyTest, TheBossTakesTwoSecondsToReddenAndTwoToFade) {
    Enemy::DeadExplosion explosion;
    // Starts at 1 to count the last Update, which returns false and so does not enter the loop
    // body: 121 true results and one false make 122.
    int updates = 1;
    while (explosion.Update()) ++updates;
    EXPECT_EQ(updates, 122);
}

}  // namespace
}  // namespace kabbit
