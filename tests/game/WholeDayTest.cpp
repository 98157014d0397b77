/*
 * Plays whole battle days on the real game tables and checks after each tick that the field still
 * agrees with itself. PlayDay seeds the random numbers, starts the day for the stage under test
 * and then drives a crowd of players' actions, while Stir feeds in table rows and AddBoss joins at
 * half time. IsSound is asked after each tick and ends the day early on a fault. Describe turns
 * the final state into text, so that two days with equal seeds can be compared.
 */
#include <algorithm>
#include <sstream>

#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "data/StageData.h"
#include "data/TerrainModel.h"
#include "ext/util/Lib.h"
#include "form/FormManager.h"
#include "game/UserData.h"
#include "library/ui/Motion.h"
#include "main/Xls.h"
#include "playtest/AdvancedSave.h"
#include "support/BattleFixture.h"

namespace kabbit {
namespace {

constexpr int STAGES = 8;

/// Days in which everything that the tables know takes part. The parameter is the stage, and also picks the seed.
class WholeDayTest : public BattleFixture, public ::testing::WithParamInterface<int> {
protected:
    /// Plays a crowded day on the real tables, drawing it now and then, and describes how it ended.
    std::string PlayDay(int seed, int ticks) {
        driver.Restart();
        // The save is made once for the fixture, though a test may play several days. Seeding
        // follows it, so random draws made there could not shift the first day against the later
        // ones.
        if (!advanced_) playtest::MakeAdvancedSave();
        advanced_ = true;
        Lib::SeedRandom(seed);
        // The remainder runs from 0 up to and including the full level, so the seeds spread over
        // all difficulties.
        user().enemyAddLv_ = seed % (UserData::EnemyAddLvFull() + 1);
        playtest::StartDay(GetParam());
        OpenBattleScreen();

        playtest::Crowd crowd(player(), 20, seed * 17);
        for (int tick = 0; tick < ticks; ++tick) {
            if (tick % 30 == 0) Stir(tick / 30);
            if (tick == ticks / 2) AddBoss();
            crowd.Tick();
            // 23 shares no factor with 30, so the drawn ticks drift through the whole stretch
            // between two Stir calls.
            if (tick % 23 == 0) FormManager::GetInstance().Draw();
            if (!IsSound()) {
                // ASSERT macros need a void function, so the failure is added by hand and the loop
                // left.
                ADD_FAILURE() << "seed " << seed << ", tick " << tick;
                break;
            }
        }
        return Describe();
    }

    /// Brings the next row of the enemy, terrain and magic tables into play.
    void Stir(int turn) const {
        const int ax = Lib::GetRand(1, Field::SizeW - 1);
        const int ay = Lib::Random(Field::SizeH);
        // The turn wraps around the table. Turns 0, 3 and 6 also bring terrain rows 0, 1 and 2,
        // turns 1 and 7 bring magic rows 0 and 1, and turns 2 and 14 a casket.
        const EnemyModel& model = Xls::EnemyModelList()[turn % Xls::EnemyModelList().Length()];
        if (model.type_ == EnemyModel::TYPE_MISSILE) {
            Throw(model, ax, ay);
        } else {
            // Sturdy enough to get its attack in.
            Enemy& enemy = AddEnemy(model, ax, ay);
            enemy.bubbleShield_ = 30;
        }
        if (turn % 3 == 0) {
            const int id = turn / 3 % Xls::TerrainModelList().Length();
            control().AddEnemy(Enemy::CreateTerrain(control(), field(), id), ax, ay);
        } else if (turn % 6 == 1) {
            field().MoveMagic(Xls::MagicDataList()[turn / 6 % Xls::MagicDataList().Length()], Cell(ax, ay));
        } else if (turn % 12 == 2) {
            control().AddEnemy(Enemy::CreateCasket(control(), field()), ax, ay);
        }
    }

    // A missile needs a parent, so the first model that lists its id is put on the field as the
    // thrower. The position in that list goes to CreateMissile.
    void Throw(const EnemyModel& missile, int ax, int ay) const {
        for (const EnemyModel& thrower : Xls::EnemyModelList()) {
            const auto found = std::ranges::find(thrower.missileEnemyId_, missile.id_);
            if (found == thrower.missileEnemyId_.end()) continue;
            const auto count = static_cast<int>(found - thrower.missileEnemyId_.begin());
            Enemy& parent = AddEnemy(thrower, Field::SizeW - 1, ay);
            control().AddEnemy(Enemy::CreateMissile(control(), field(), parent, count, {}), ax, ay);
            return;
        }
        ADD_FAILURE() << "nobody throws enemy " << missile.id_;
    }

    /// It outlasts the day, since its death would end the battle.
    void AddBoss() const {
        Enemy& boss = control().AddBoss();
        // Both values are raised together, since IsSound rejects an enemy with more hp than its
        // maximum.
        boss.hp_ = boss.hpMax_ = 1e9f;
    }

    /// Cells and occupants agree, and every enemy is listed in the row it stands in.
    bool IsSound() const {
        for (int ay = 0; ay < Field::SizeH; ++ay) {
            for (const Chip& cell : field().chips_[ay]) {
                // Written as a negated comparison so that a NaN in hp_ fails too; a plain
                // greater-than would let it pass.
                if (cell.obj_ && (cell.obj_->chip_ != &cell || !(cell.obj_->hp_ <= cell.obj_->hpMax_))) return false;
            }
            for (const Enemy* enemy : control().list_[ay]) {
                if (field().GetChipIndex(enemy->x_, enemy->y_).ay != ay || !(enemy->hp_ <= enemy->hpMax_)) return false;
            }
        }
        return true;
    }

    std::string Describe() const {
        std::ostringstream text;
        // Hexfloat writes floats exactly, so even a difference in the last bit makes two days
        // unequal.
        text << std::hexfloat << player().enemyScore_ << ' ' << player().Money() << ' ' << field().effect_.size();
        for (const Chip* cell : field().chipAll_) text << ' ' << (cell->obj_ ? cell->obj_->hp_ : 0);
        for (const Enemy* enemy : Enemies()) text << ' ' << enemy->modelId_ << '@' << enemy->x_ << ':' << enemy->hp_;
        return text.str();
    }

    bool advanced_ = false;
};

TEST_P(WholeDayTest, EverythingTakesPartAndTheFieldStaysSound) {
    ASSERT_EQ(Xls::StageDataList().Length(), STAGES);
    // Stir runs once in 30 ticks and takes one enemy row each time, so a longer table would leave
    // rows unplayed.
    ASSERT_LE(Xls::EnemyModelList().Length(), PlayerData::TIME_MAX / 30);
    for (const int seed : {GetParam(), GetParam() + STAGES}) {
        PlayDay(seed, PlayerData::TIME_MAX);
        EXPECT_EQ(std::ranges::count(player().stageScore_.unitCount_, 0), 0);
        EXPECT_GT(player().enemyScore_, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Stage, WholeDayTest, ::testing::Range(0, STAGES));

using RepeatedDayTest = WholeDayTest;

// The alias gives the same fixture a second suite name, so this test can be instantiated for one
// stage alone. The middle day, with another seed, shows that the text does tell days apart and
// that nothing carries over into the third.
TEST_P(RepeatedDayTest, TheSameSeedGivesTheSameDay) {
    const std::string first = PlayDay(5, PlayerData::TIME_MAX);
    EXPECT_NE(PlayDay(16, PlayerData::TIME_MAX), first);
    EXPECT_EQ(PlayDay(5, PlayerData::TIME_MAX), first);
}

INSTANTIATE_TEST_SUITE_P(Stage, RepeatedDayTest, ::testing::Values(STAGES - 1));

}  // namespace
}  // namespace kabbit
