/*
 * Checks what each kind of enemy attack reaches and leaves behind. Most tests set up the shared
 * model, place an enemy with AddAttacker and fire it with Strike, which skips the enemy's own
 * timing. The outcome is then read from the dummies' hp, the effect list, the gas list or the
 * enemies that appeared. Attacks that need time are followed with Tick or TickUntil, and NewDay
 * clears the field between the cases of one test.
 */
#include <set>

#include "data/TerrainModel.h"
#include "game/effect/Attack.h"
#include "game/effect/Lights.h"
#include "game/effect/MotionEffect.h"
#include "game/enemy/Beam.h"
#include "library/ui/Motion.h"
#include "main/R.h"
#include "support/BattleFixture.h"

namespace kabbit {
namespace {

class EnemyAttackTest : public BattleFixture {
protected:
    // Puts one dummy on each cell, so the number of hurt dummies equals the number of cells an
    // attack covered.
    void FillField() const {
        for (int ay = 0; ay < Field::SizeH; ++ay) {
            for (int ax = 0; ax < Field::SizeW; ++ax) AddDummy(ax, ay);
        }
    }

    int CountHurt() const {
        int hurt = 0;
        // The condition adds 0 or 1. Empty cells add nothing, so a dummy that was pushed off or
        // captured is not counted.
        for (const Chip* chip : field().chipAll_) hurt += chip->obj_ && chip->obj_->hp_ < chip->obj_->hpMax_;
        return hurt;
    }

    /// An enemy of that kind which attacks only when `Strike` says so.
    Enemy& AddAttacker(int kind, int ax, int ay, bool boss = false) {
        // The kind goes on the one shared model, not on the enemy, so set it up anew for each
        // attacker.
        model.atkType_ = kind;
        Enemy& enemy = AddEnemy(model, ax, ay, boss);
        enemy.stanWait_ = 10000;
        return enemy;
    }

    // Targets are looked up at the moment of the call and hit from the cell under the enemy.
    // Whatever is placed afterwards is not among them.
    void Strike(Enemy& enemy) const { enemy.AddRange(enemy.GetTarget(), field().GetChip(enemy.x_, enemy.y_)); }

    EnemyModel& model = NewEnemyModel();
};

TEST_F(EnemyAttackTest, EachKindReachesItsOwnShapeAndStaysOnTheGrid) {
    FillField();
    enum Rank { PLAIN, MINI_BOSS, BOSS };
    // The targets column is the number of cells left after clipping. ATK_AREA with range 1 covers
    // 3 by 3 cells, 9 in all, and 5 by 5 for a mini boss. At column 11, row 4 only columns 9 to 11
    // and rows 2 to 4 of those exist, which leaves 9.
    const struct {
        int kind, range, ax, ay;
        Rank rank;
        std::size_t targets;
    } cases[] = {
        {EnemyModel::ATK_NORMAL, 3, 6, 2, PLAIN, 1}, {EnemyModel::ATK_NORMAL, 3, 6, 3, BOSS, 9},
        {EnemyModel::ATK_RANGE, 0, 6, 2, PLAIN, 1},  {EnemyModel::ATK_RANGE, 3, 6, 2, PLAIN, 4},
        {EnemyModel::ATK_RANGE, 3, 1, 2, PLAIN, 2},  {EnemyModel::ATK_CANNON, 2, 6, 3, BOSS, 15},
        {EnemyModel::ATK_AREA, 1, 6, 2, PLAIN, 9},   {EnemyModel::ATK_AREA, 1, 6, 2, MINI_BOSS, 25},
        {EnemyModel::ATK_AREA, 1, 0, 0, PLAIN, 4},   {EnemyModel::ATK_AREA, 1, 11, 4, MINI_BOSS, 9},
        {EnemyModel::ATK_BEAM, 2, 6, 0, PLAIN, 25},  {EnemyModel::ATK_GUS, 2, 11, 0, PLAIN, 15},
    };
    for (const auto& c : cases) {
        model.range_ = c.range;
        // Both boss ranks set isBoss_; the last argument of AddAttacker is what tells them apart.
        model.isBoss_ = c.rank != PLAIN;
        EXPECT_EQ(AddAttacker(c.kind, c.ax, c.ay, c.rank == BOSS).GetTarget().size(), c.targets)
            << "case " << &c - cases;
    }
}

TEST_F(EnemyAttackTest, APushingEnemyCanShoveItsLaterTargetsOffTheGrid) {
    model.push_ = true;
    const Build& front = AddDummy(1, 0);
    const Build& back = AddDummy(0, 0);
    Strike(AddAttacker(EnemyModel::ATK_RANGE, 1, 0));
    EXPECT_LT(front.hp_, 1000);
    // Hitting front pushes it into column 0, which shoves back off the grid before its own turn
    // comes. So back keeps its full 1000 hp, and there is one hit effect, not two.
    EXPECT_EQ(back.chip_, nullptr);
    EXPECT_EQ(back.hp_, 1000);
    EXPECT_EQ(Effects<effect::MotionEffect>().size(), 1u);
}

TEST_F(EnemyAttackTest, LightAndLobsPassOverCellsEmptiedInThisTick) {
    model.push_ = true;
    model.rangeType_ = EnemyModel::RANGE_PARABOLA;
    // Cuts the link on the cell's side only: the dummy still knows its chip_, but the cell reads
    // as empty.
    for (int ax = 2; ax < Field::SizeW; ++ax) AddDummy(ax, 4).chip_->obj_ = nullptr;
    const Build& last = AddDummy(0, 0);

    Strike(AddAttacker(EnemyModel::ATK_LIGHT, 9, 2));
    // The one occupied cell is in column 0, so the push takes its dummy off the grid.
    EXPECT_EQ(last.chip_, nullptr);
    ASSERT_EQ(Effects<effect::LigthPillar>().size(), 1u);
    EXPECT_EQ(Effects<effect::LigthPillar>()[0]->x_, Cell(0, 0).DrawX());

    // No cell holds a dummy any more, so neither the light nor the lob may add an effect.
    Strike(AddAttacker(EnemyModel::ATK_LIGHT, 9, 2));
    Strike(AddAttacker(EnemyModel::ATK_FIRE, 9, 2));
    EXPECT_EQ(Effects<effect::LigthPillar>().size(), 1u);
    EXPECT_TRUE(Effects<effect::Attack>().empty());
}

TEST_F(EnemyAttackTest, ACannonBlastsTheSquareAroundItsTarget) {
    model.range_ = 0;
    Enemy& cannon = AddAttacker(EnemyModel::ATK_CANNON, 5, 0);
    Strike(cannon);
    // With nothing to aim at, the cannon does not fire.
    EXPECT_TRUE(field().effect_.empty());
    FillField();
    Strike(cannon);
    // The square is 3 by 3, but its target is in row 0, so only two rows of three cells exist.
    EXPECT_EQ(CountHurt(), 6);
}

TEST_F(EnemyAttackTest, ACaptureEmptiesTheCellAndGivesNothing) {
    AddDummy(4, 2);
    Strike(AddAttacker(EnemyModel::ATK_CAPTURE, 5, 2));
    EXPECT_EQ(Cell(4, 2).obj_, nullptr);
    // The extra tick gives a payout or an explosion the chance to show up as an effect.
    Tick();
    EXPECT_TRUE(field().effect_.empty());
}

TEST_F(EnemyAttackTest, ABeamHitsOnceAfterChargingEvenIfItsTargetHasLeft) {
    model.range_ = 5;
    const Build& target = AddDummy(1, 1);
    Enemy& enemy = AddAttacker(EnemyModel::ATK_BEAM, 5, 3);
    Strike(enemy);
    EXPECT_EQ(TickUntil([&] { return target.hp_ < 1000; }), 10);
    EXPECT_TRUE(Effects<Beam>().empty());

    // The first beam's hit effect would otherwise be counted with the second's.
    field().effect_.clear();
    Strike(enemy);
    // Two pushes take the target from column 1 to column 0 and then off the grid. The push state
    // is cleared in between so that the second one starts afresh.
    field().PushBack(1, 1, 0, 3);
    Cell(0, 1).obj_->pushInfo_.reset();
    field().PushBack(0, 1, 0, 3);
    Tick(10);
    ASSERT_EQ(Effects<effect::MotionEffect>().size(), 1u);
    // The beam strikes the cell it was aimed at, not the place its target went to.
    EXPECT_EQ(Effects<effect::MotionEffect>()[0]->x_, Cell(1, 1).DrawX());
}

TEST_F(EnemyAttackTest, ABeamWithoutTargetSweepsThreeColumnsOfTheRowsThatExist) {
    for (const auto& [row, hurt] : {std::pair{3, 9}, std::pair{0, 3}}) {
        NewDay();
        Strike(AddAttacker(EnemyModel::ATK_BEAM, 6, row));
        // Filled after the strike, so the beam starts without a target but still finds dummies to
        // burn. Three columns are swept: 9 hurt means three rows, 3 means that only row 0 was
        // left.
        FillField();
        Tick(30);
        EXPECT_EQ(CountHurt(), hurt);
    }
}

TEST_F(EnemyAttackTest, MissilesOfOneAttackTakeTurnsAndNeverShareACell) {
    for (int i = 0; i < 2; ++i) {
        EnemyModel& missile = NewEnemyModel();
        missile.missileType_ = EnemyModel::MISSILE_HEAL;
        model.missileEnemyId_.push_back(missile.id_);
    }
    Enemy& thrower = AddAttacker(EnemyModel::ATK_MISSILE, 6, 2);
    // There are more strikes than rows. The missiles land in column 5, one to a cell, so five of
    // them fill it and the last three strikes add nothing.
    for (int i = 0; i < 8; ++i) Strike(thrower);

    std::set<const Chip*> cells;
    int firstKind = 0;
    for (const Enemy* enemy : Enemies()) {
        if (enemy == &thrower) continue;
        EXPECT_EQ(enemy->GetUnderChip()[0]->Ax, 5);
        cells.insert(enemy->GetUnderChip()[0]);
        firstKind += enemy->modelId_ == model.missileEnemyId_[0];
    }
    // Five missiles and the thrower. The two kinds alternate, so the first one comes up on strikes
    // 1, 3 and 5.
    EXPECT_EQ(Enemies().size(), 6u);
    EXPECT_EQ(cells.size(), 5u);
    EXPECT_EQ(firstKind, 3);
}

TEST_F(EnemyAttackTest, SummonsFillAColumnAndTakeAfterAMiniBoss) {
    model.isBoss_ = true;
    model.breedingId_ = {NewEnemyModel().id_, NewEnemyModel().id_};
    for (const auto& [kind, column] : {std::pair{EnemyModel::ATK_RUSH, 7}, std::pair{EnemyModel::ATK_LINE, 5}}) {
        NewDay();
        Strike(AddAttacker(kind, 7, 2));
        Tick();
        for (const auto& row : control().list_) {
            ASSERT_FALSE(row.empty());
            // The attacker is listed in row 2 as well, so the child is taken from the end of the
            // list.
            const Enemy& child = *row.back();
            EXPECT_EQ(child.GetUnderChip()[0]->Ax, column);
            EXPECT_EQ(child.showBig_, kind == EnemyModel::ATK_LINE);
            EXPECT_FLOAT_EQ(child.hpMax_, 25);
            EXPECT_TRUE(child.isResist_ && !child.isAchieve_);
        }
    }
}

TEST_F(EnemyAttackTest, SplitChildrenLandOnTheGridButNeverInTheFirstColumn) {
    model.breedingId_ = {NewEnemyModel().id_};
    // The corner is the hardest place for this, since cells above and to the left of it do not
    // exist.
    Enemy& parent = AddAttacker(EnemyModel::ATK_BREEDING, 0, 0);
    for (int i = 0; i < 30; ++i) Strike(parent);
    // With the parent dead, only children can be on the list. They are still on their way for 40
    // ticks and arrive together on the next.
    parent.hp_ = 0;
    Tick(40);
    EXPECT_TRUE(Enemies().empty());
    Tick();
    ASSERT_EQ(Enemies().size(), 30u);
    for (const Enemy* child : Enemies()) {
        ASSERT_EQ(child->GetUnderChip().size(), 1u);
        EXPECT_GE(child->GetUnderChip()[0]->Ax, 1);
    }
}

TEST_F(EnemyAttackTest, AttacksLeaveFromTheMuzzleOrFromTheFeetWhenTheFrameHasNone) {
    const struct {
        int kind, rangeType;
        bool boss;
        float scale;
    } cases[] = {
        {EnemyModel::ATK_FIRE, EnemyModel::RANGE_BULLET, false, 1},
        {EnemyModel::ATK_FIRE, EnemyModel::RANGE_FALL, false, 1},
        {EnemyModel::ATK_FIRE, EnemyModel::RANGE_PARABOLA, false, 4},
        {EnemyModel::ATK_BEAM, 0, false, 1},
        {EnemyModel::ATK_BEAM, 0, true, 4},
        {EnemyModel::ATK_BREEDING, 0, false, 0},
        {EnemyModel::ATK_BREEDING, 0, true, 4},
    };
    model.rangeMotion_ = R::Effect::MOTION_BALL_FIRE;
    const Motion::Layer body = {Sprite{}, Sprite{.FrameNo = 5}};
    const Motion::Layer muzzle = {Sprite{.TexId = Enemy::HIT_MARKER, .X = -9, .Y = -5}};
    // Has the same offset as the muzzle but starts at frame 3. The strike comes at frame 0, so
    // using this sprite too early would show up as a wrong position.
    const Motion::Layer laterOnly = {Sprite{.FrameNo = 3, .X = -9, .Y = -5}};

    for (const bool hasMuzzle : {true, false}) {
        // GetMotion hands out the stored motion itself, so the assignment replaces it for this
        // model.
        Enemy::GetMotion(model, model.motionAttack_) = Motion(6, {body, hasMuzzle ? muzzle : laterOnly});
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "case " << &c - cases << ", muzzle " << hasMuzzle);
            NewDay();
            AddDummy(5, 3);
            model.rangeType_ = c.rangeType;
            Enemy& enemy = AddAttacker(c.kind, 6, 3, c.boss);
            enemy.ChangeState(Enemy::STATE_ATTACK);
            Strike(enemy);

            ASSERT_EQ(field().effect_.size(), 1u);
            // The marker offset grows with the scale: at 4 the effect starts 36 to the left and 20
            // above the enemy. At 0 it starts at the enemy's own position, which is also what a
            // frame without a muzzle must give.
            const float scale = hasMuzzle ? c.scale : 0;
            EXPECT_EQ(field().effect_.front()->x_, enemy.x_ - 9 * scale);
            EXPECT_EQ(field().effect_.front()->y_, enemy.y_ - 5 * scale);
        }
    }
}

TEST_F(EnemyAttackTest, AGasShotLeavesNineClouds) {
    model.gusFire_ = EnemyModel::GUS_FIRE_TYPE_THIS;
    model.gusType_ = TerrainModel::GUS_SMOKE;
    Strike(AddAttacker(EnemyModel::ATK_GUS, 6, 2));
    EXPECT_EQ(TickUntil([&] { return control().gusList_.size() == 9; }), 43);
}

TEST_F(EnemyAttackTest, AFailedAttackIsLoggedWithItsKind) {
    // The model has been given no breedingId_, so there is nothing to summon. The kind must be
    // logged and the exception must still reach the caller.
    EXPECT_THROW(Strike(AddAttacker(EnemyModel::ATK_RUSH, 6, 2)), std::out_of_range);
    EXPECT_TRUE(host.HasLogged("err type : 12"));
}

}  // namespace
}  // namespace kabbit
