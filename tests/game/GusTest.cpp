/*
 * Sends gas clouds and waves along a row of the grid and checks whom they affect, when they end
 * and whether the player's score credits them. Occupants are placed first, then Release starts a
 * cloud or wave in a column to their right, so it meets them from the highest column down.
 * TickUntilClear waits for the control's list to empty, which marks the end of all that were
 * released.
 */
#include "data/FighterModel.h"
#include "data/TerrainModel.h"
#include "game/Gus.h"
#include "support/BattleFixture.h"

namespace kabbit {
namespace {

class GusTest : public BattleFixture {
protected:
    // CreateGus and CreateWave share one signature, so a single helper can take either as a
    // function pointer.
    void Release(decltype(&Gus::CreateGus) create, int kind, int ax, int ay) const {
        const auto [x, y] = field().GetEnemyPos(ax, ay);
        control().AddGus(create(field(), kind, x, y, true));
    }

    int TickUntilClear() {
        return TickUntil([&] { return control().gusList_.empty(); });
    }
};

TEST_F(GusTest, GasSpendsItselfOnTheFirstOccupantItCanAfflict) {
    FighterModel& immune = UnitOfType(FighterModel::TYPE_SHIELD);
    // Set on the model, so it holds for the units added in both rounds of the loop.
    immune.isResist_ = true;
    for (const auto& [kind, state] : {std::pair{TerrainModel::GUS_BLIZZARD, UnitState::TYPE_FREEZE},
                                      std::pair{TerrainModel::GUS_POISON, UnitState::TYPE_POISON}}) {
        NewDay();
        const Fighter& resistant = AddUnit(immune.id_, 6, 0);
        // Already afflicted for long enough that the cloud has nothing to add here and must move
        // on, as it does past the resistant unit in column 6.
        AddDummy(5, 0).unitState_[state].time_ = 1000;
        const Build& victim = AddDummy(4, 0);
        const Build& spared = AddDummy(3, 0);
        Release(Gus::CreateGus, kind, 7, 0);
        ASSERT_GT(TickUntil([&] { return victim.CheckActive(state); }), 0);
        EXPECT_EQ(TickUntilClear(), 10);
        EXPECT_FALSE(resistant.CheckActive(state) || spared.CheckActive(state));
        // A cloud spent on a victim does not count as one dissolved by the player.
        EXPECT_EQ(player().stageScore_.gas_, 0);
    }
}

TEST_F(GusTest, AWaveBreaksOnItsFirstPushAndSandPrefersEnemies) {
    const Build& blocked = AddDummy(6, 0);
    const Build& free = AddDummy(5, 0);
    Release(Gus::CreateWave, TerrainModel::WAVE_NORMAL, 7, 0);

    EnemyModel& idle = NewEnemyModel();
    // With no speed and no attack, the enemy can change column just by being pushed.
    idle.speed_ = 0;
    idle.atkType_ = EnemyModel::ATK_NONE;
    const Enemy& enemy = AddEnemy(idle, 6, 3);
    // Shares the enemy's cell, so the wave has to choose between the two.
    const Build& sheltered = AddDummy(6, 3);
    Release(Gus::CreateWave, TerrainModel::WAVE_SAND, 7, 3);

    ASSERT_GT(TickUntilClear(), 0);
    EXPECT_EQ(blocked.Ax(), 6);
    // The wave meets the dummy in column 6, but its neighbour moves, from 5 to 4. Being spent on
    // that push, the wave shifts nothing further.
    EXPECT_EQ(free.Ax(), 4);
    EXPECT_EQ(enemy.x_, Cell(5, 3).DrawX());
    EXPECT_EQ(sheltered.Ax(), 6);
}

TEST_F(GusTest, LavaBurnsTheWholeRowAndLeavesWithoutReward) {
    const Build& first = AddDummy(3, 0);
    const Build& last = AddDummy(0, 0);
    Release(Gus::CreateWave, TerrainModel::WAVE_LAVA, 4, 0);
    ASSERT_GT(TickUntilClear(), 0);
    EXPECT_LT(first.hp_, 900);
    // Burning the dummy in column 3 does not use the lava up, since the one in column 0 suffers as
    // well.
    EXPECT_LT(last.hp_, 900);
    EXPECT_EQ(player().stageScore_.wave_, 0);
}

TEST_F(GusTest, WindDissolvesGasAndQuakesDissolveWaves) {
    // At level 1 a cloud has a strength of 101, and a wave twice that.
    const auto lifetime = [&](decltype(&Gus::CreateGus) create, float wind, float quake) {
        // The whole row gets the same values, so the loss per tick is constant wherever the cloud
        // drifts.
        for (Chip& cell : field().chips_[0]) {
            cell.wind_ = wind;
            cell.quake_ = quake;
        }
        Gus gus = create(field(), 1, field().RightLimit(), field().GetEnemyPos(0, 0)[1], false);
        // Starts at 1 because the update that returns false, and so ends the loop, is a tick too.
        int ticks = 1;
        while (gus.Update()) ++ticks;
        return ticks;
    };
    // Wind takes 2 a tick: 101 / 2 rounds up to 51. Had the quake of 50 counted as well, the cloud
    // would have gone within a few ticks. For the wave the roles are swapped: 202 / 2 = 101.
    EXPECT_EQ(lifetime(Gus::CreateGus, 2, 50), 51);
    EXPECT_EQ(lifetime(Gus::CreateWave, 50, 2), 101);
    EXPECT_EQ(player().stageScore_.gas_, 1);
    EXPECT_EQ(player().stageScore_.wave_, 1);
}

TEST_F(GusTest, ABlownCloudCountsAsDissolvedButNotWhileTimeStands) {
    Release(Gus::CreateGus, TerrainModel::GUS_SMOKE, 2, 0);
    control().gusList_[0].SetWind();
    player().auren_.stopTime_ = 101;
    // About 100 of these ticks pass while time stands still, which leaves the blown cloud about 30
    // to vanish.
    EXPECT_NEAR(TickUntilClear(), 130, 2);
    EXPECT_EQ(player().stageScore_.gas_, 1);
}

}  // namespace
}  // namespace kabbit
