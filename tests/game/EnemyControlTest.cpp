/*
 * Tests what sends enemies onto the field: timed groups, gas, terrain, chests, mini-bosses and the
 * boss, and what a defeat brings. A test shapes the current stage or the user first and then lets
 * ticks pass, counting them where the timing matters. NewDay() is needed wherever the setting is
 * read at the start of a day. The last tests look at the choice of breeds and at the memory used
 * by a crowded field.
 */
#include <algorithm>
#include <set>

#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "data/TerrainModel.h"
#include "form/GameForm.h"
#include "game/EnemyControl.h"
#include "game/UserData.h"
#include "game/effect/DestructBomb.h"
#include "main/Xls.h"
#include "support/Allocations.h"
#include "support/BattleFixture.h"

namespace kabbit {
namespace {

class EnemyControlTest : public BattleFixture {
protected:
    // Equal minimum and maximum values take the chance out of size and gap. The number is stored
    // in tenths, so size 7 becomes 70 and sends seven enemies.
    void SendGroups(int size, int gap) {
        stage().table_ = {{0, 0, 100, 100, model.id_}};
        stage().numMin_ = stage().numMax_ = 10 * size;
        stage().appearMin_ = stage().appearMax_ = gap;
        stage().appearLast_ = 0;
    }

    EnemyModel& model = NewEnemyModel();
};

TEST_F(EnemyControlTest, GroupsSpreadOverTheRowsAndKeepTheirGaps) {
    SendGroups(7, 100);
    Tick();
    ASSERT_EQ(Enemies().size(), 7u);
    // Seven enemies over the rows put one or two in each, so no row is empty or crowded.
    for (const auto& row : control().list_) EXPECT_TRUE(row.size() == 1 || row.size() == 2);
    for (std::size_t count = 7; count < 50; count += 7) {
        const int gap = TickUntil([&] { return Enemies().size() > count; });
        // The gap is set to 100, and the bounds allow for it to be stretched by about half.
        EXPECT_TRUE(gap >= 99 && gap <= 151) << gap;
    }
}

TEST_F(EnemyControlTest, TheTutorialSendsOneEnemyAlongTheLastRow) {
    SendGroups(7, 100);
    // Marks the tutorial as not yet done, which must override the groups of seven set up above.
    user().flags_[UserData::FLAG_TUTORIAL] = false;
    OpenBattleScreen();
    driver.Wait(2);
    EXPECT_EQ(Enemies().size(), 1u);
    EXPECT_EQ(control().list_[Field::SizeH - 1].size(), 1u);
}

TEST_F(EnemyControlTest, GasFollowsTheGroupsAndChangesRowEveryTime) {
    SendGroups(1, 100);
    stage().gusType_ = TerrainModel::GUS_SMOKE;
    EXPECT_GE(TickUntil([&] { return !control().gusList_.empty(); }, 2100), 330);
    Tick(2000);
    ASSERT_GT(control().gusList_.size(), 8u);
    // Finds the first two neighbours in the same row; reaching the end means that no row came
    // twice running.
    EXPECT_EQ(std::ranges::adjacent_find(control().gusList_, {}, &Gus::y_), control().gusList_.end());
}

TEST_F(EnemyControlTest, TerrainKeepsToItsSideAndGrowsWithTheDifficulty) {
    stage().terrain_ = {{StageData::POS_RIGHT, 100, 0}, {StageData::POS_RIGHT, 1, 1}};
    stage().days_[0] = 1;
    NewDay();
    EXPECT_EQ(Enemies().size(), 11u);

    user().enemyAddLv_ = UserData::EnemyAddLvFull();
    NewDay();
    // A set drops duplicates, so 20 cells for 20 enemies show that no two terrain pieces share
    // one.
    std::set<const Chip*> cells;
    for (const Enemy* terrain : Enemies()) cells.insert(terrain->GetUnderChip()[0]);
    // The first script fills all four columns, which leaves no room for the second.
    EXPECT_EQ(Enemies().size(), 20u);
    EXPECT_EQ(cells.size(), 20u);
    for (const Chip* cell : cells) EXPECT_GE(cell->Ax, 8);
}

TEST_F(EnemyControlTest, TheChestTimerNeedsTheGiftAndRunsOnFromDayToDay) {
    const auto chestComesWithin = [&](int days) {
        for (int day = 0; day < days; ++day) {
            NewDay();
            // No single day lasts long enough for a chest, so one can appear only if the countdown
            // is kept from one day to the next.
            Tick(1000);  // Shorter than any countdown.
            if (!Enemies().empty()) return Enemies()[0]->AsCasket() != nullptr;
        }
        return false;
    };
    EXPECT_FALSE(chestComesWithin(20));
    Buy(ShopData::YURANE_GIFT);
    EXPECT_TRUE(chestComesWithin(20));
}

TEST_F(EnemyControlTest, MiniBossesVisitOnlyStagesWithoutABossOfTheirOwnOneAtATime) {
    // Longer than the 991 ticks a visitor needs to appear, so an empty field means that none is
    // coming.
    Tick(1100);
    EXPECT_TRUE(Enemies().empty());
    stage().isSummonBoss_ = false;
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_EQ(TickUntil([&] { return !Enemies().empty(); }), visit == 0 ? 991 : 990);
        Enemy& visitor = *Enemies()[0];
        EXPECT_TRUE(visitor.IsMiniBoss());
        // Holds the visitor in place for longer than another countdown, to show that no second one
        // joins it.
        visitor.stanWait_ = 2000;
        Tick(1100);
        ASSERT_EQ(Enemies().size(), 1u);
        visitor.hp_ = 0;
        Tick();
    }
}

TEST_F(EnemyControlTest, TheBossCrushesThreeColumnsAndStaysInItsRowWhenDead) {
    const GameForm& screen = OpenBattleScreen();
    // The boss takes the last three columns, 9 to 11, so the dummy in column 9 is crushed and the
    // one in column 8 just escapes.
    const Build& crushed = AddDummy(9, 0);
    const Build& safe = AddDummy(8, 0);
    Enemy& boss = control().AddBoss();
    EXPECT_TRUE(crushed.IsDead());
    EXPECT_FALSE(safe.IsDead());

    boss.hp_ = 0;
    driver.Wait(5);
    EXPECT_EQ(screen.state_, GameForm::STATE_BOSS_DEAD);
    // The dead boss must still be found in its row while the screen is in its boss-dead state.
    EXPECT_EQ(control().GetBoss(), &boss);
    EXPECT_EQ(player().stageScore_.enemyCount_[boss.modelId_], 1);
}

TEST_F(EnemyControlTest, ADefeatScoresDropsAndFeedsItsKiller) {
    user().enemyAddLv_ = 2;
    user().equipEffect_.absorb_ = 10;
    Fighter& killer = AddUnit(0, 0, 0);
    Fighter& fallen = AddUnit(0, 0, 4);
    // Nearly dead, so that the health gained from the defeat is plain to see.
    killer.hp_ = 1;
    model.selfDestruct_ = true;
    for (Fighter* unit : {&killer, &fallen}) {
        Enemy& enemy = AddEnemy(model, 8, 2);
        enemy.isGravity_ = unit == &killer;
        // Far more than the enemy's health, and credited to the given unit, which is how the
        // absorbed health later finds its way.
        enemy.Damage(10000, false, unit, false);
    }
    Tick();
    EXPECT_EQ(player().enemyScore_, 6);
    EXPECT_EQ(player().stageScore_.enemyCount_[model.id_], 2);
    EXPECT_EQ(Effects<effect::DestructBomb>().size(), 2u);

    // Dies while its share is still on the way; the health must not bring it back to life.
    fallen.hp_ = 0;
    Tick(200);
    // An absorption of 10 percent gives a tenth of the maximum on top of the 1 that was left.
    EXPECT_FLOAT_EQ(killer.hp_, 1 + killer.hpMax_ / 10);
    EXPECT_TRUE(fallen.IsDead());
    EXPECT_GT(player().Money(), 0);
    // Accepts between 1 and 2 wood, because the amount varies.
    EXPECT_NEAR(player().Wood(), 1.5, 0.501);
}

TEST_F(EnemyControlTest, AnyMonsterMeansThoseMetSoFar) {
    SendGroups(0, 100);
    // This entry begins later than the first, so its breed has not been met yet and must not be
    // drawn. Twenty draws make a wrong choice likely to show.
    stage().table_.push_back({5, 0, 100, 100, 0});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(control().GetBreedId(std::array{-2}), model.id_);
    EXPECT_EQ(control().GetBreedId({}), 0);
}

TEST_F(EnemyControlTest, WalkingAndWaitingAllocateNothing) {
    model.speed_ = 1;
    model.attackWait_ = 1000;
    // Blocks row 0, so that some enemies stand waiting while the others walk.
    AddDummy(4, 0);
    for (int i = 0; i < 40; ++i) AddEnemy(model, 5 + i % 7, i % Field::SizeH);
    // Lets the lists grow to their working size first, since the count below must come to zero.
    Tick(100);
    EXPECT_EQ(CountAllocations([&] {
                  for (int i = 0; i < 50; ++i) control().Update(0, 100);
              }),
              0);
}

}  // namespace
}  // namespace kabbit
