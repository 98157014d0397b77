/*
 * Covers the enemies that are really objects: chests, missiles and terrain. They are built by the
 * Create functions of Enemy, set on the field with Put, and then ticked until they land, act or
 * break. Setting hp_ to 0 only marks an object as broken; its content, payment and score follow in
 * later ticks, so the tests tick before they look. LandMissile does the common preparation for
 * missiles and returns when the missile can be hurt.
 */
#include <array>
#include <climits>

#include "data/MagicData.h"
#include "data/TerrainModel.h"
#include "game/UserData.h"
#include "game/effect/Money.h"
#include "game/effect/MotionEffect.h"
#include "game/enemy/EnemyCasket.h"
#include "game/enemy/EnemyTerrain.h"
#include "library/ui/Motion.h"
#include "main/R.h"
#include "main/Xls.h"
#include "support/BattleFixture.h"

namespace kabbit {
namespace {

using Chest = Enemy::CasketInfo;

class EnemyObjectTest : public BattleFixture {
protected:
    Enemy& Put(Enemy& object, int ax, int ay) const {
        control().AddEnemy(object, ax, ay);
        return object;
    }

    void BreakChest(int type, int value) const {
        Enemy& chest = Put(Enemy::CreateCasket(control(), field()), 5, 2);
        // The random content is overwritten while the chest is still whole, because it is handed
        // out in the ticks after hp_ reaches 0.
        chest.AsCasket()->type_ = type;
        chest.AsCasket()->value_ = value;
        chest.hp_ = 0;
    }

    /// A missile that acts every two seconds, just arrived on its cell.
    Enemy& LandMissile(int type, int ax, int ay) {
        missile.missileType_ = type;
        missile.missileMotion_ = R::Effect::MOTION_BOMB;
        missile.missileActiveTime_ = 1;
        EnemyModel& thrower = NewEnemyModel();
        thrower.missileEnemyId_ = {missile.id_};
        // The thrower is created but not put on the field, so it serves as the parent only. Index
        // 0 is the one missile in its list.
        Enemy& landed = Put(Enemy::CreateMissile(control(), field(), control().NewEnemy(thrower.id_), 0, {}), ax, ay);
        EXPECT_GE(TickUntil([&] { return landed.CheckDamage(); }), 20);
        return landed;
    }

    EnemyModel& missile = NewEnemyModel();
};

TEST_F(EnemyObjectTest, AChestCannotBeHurtBeforeItHasLanded) {
    const Enemy& chest = Put(Enemy::CreateCasket(control(), field()), 5, 2);
    EXPECT_FALSE(chest.IsMiniBoss());
    EXPECT_EQ(TickUntil([&] { return chest.CheckDamage(); }), 163);
}

TEST_F(EnemyObjectTest, RicherChestsAreRarerAndNeverHoldWhatIsOfNoUse) {
    // Levels 0 to 4 are counted. A level outside that range makes at() throw, which fails the
    // test.
    std::array<int, 5> levels{};
    for (int i = 0; i < 3000; ++i) {
        const Chest& chest = *Enemy::CreateCasket(control(), field()).AsCasket();
        ++levels.at(chest.lv_);
        ASSERT_NE(chest.type_, Chest::TYPE_MAGIC_POW);
        if (chest.type_ == Chest::TYPE_MAGIC) {
            ASSERT_NE(Xls::MagicDataList()[chest.value_].type_, MagicData::TYPE_SUM_ENEMY);
        }
    }
    // Sorted downwards with ties allowed: no level may turn up more often than the one below it.
    EXPECT_TRUE(std::ranges::is_sorted(levels, std::greater()));
}

TEST_F(EnemyObjectTest, ABrokenChestHandsOutItsContent) {
    BreakChest(Chest::TYPE_WOOD, 6);
    BreakChest(Chest::TYPE_MAGIC, MagicOfType(MagicData::TYPE_GRAVITY).id_);
    BreakChest(Chest::TYPE_VANISH, 0);
    // Added before the first tick, so it is already on the field when the vanishing chest breaks.
    const Enemy& victim = AddEnemy(NewEnemyModel(), 11, 0);
    Tick(200);
    EXPECT_FLOAT_EQ(player().Wood(), 6);
    EXPECT_TRUE(Cell(5, 2).HasMagic(MagicData::TYPE_GRAVITY));
    EXPECT_TRUE(victim.IsDead());
    EXPECT_EQ(player().stageScore_.casket_, 3);
}

TEST_F(EnemyObjectTest, ABombPaysOnlyWhenBrokenBeforeItGoesOff) {
    const Build& beside = AddDummy(4, 2);
    const Build& diagonal = AddDummy(4, 1);
    const Enemy& bomb = LandMissile(EnemyModel::MISSILE_EXPLOSION, 5, 2);
    EXPECT_EQ(TickUntil([&] { return bomb.IsDead(); }), 66);
    Tick();
    EXPECT_LT(beside.hp_, 1000);
    // The blast reaches the cell to the left but not the one diagonally above it.
    EXPECT_EQ(diagonal.hp_, 1000);
    EXPECT_TRUE(Effects<effect::Money>().empty());

    LandMissile(EnemyModel::MISSILE_EXPLOSION, 5, 2).hp_ = 0;
    Tick();
    EXPECT_FALSE(Effects<effect::Money>().empty());
    // Both bombs count as defeated, though only the second one paid.
    EXPECT_EQ(player().stageScore_.enemyCount_[missile.id_], 2);
}

TEST_F(EnemyObjectTest, ABeamMissileBurnsItsRowToTheLeft) {
    const Build& ahead = AddDummy(0, 2);
    const Build& behind = AddDummy(8, 2);
    LandMissile(EnemyModel::MISSILE_BEAM, 7, 2);
    EXPECT_EQ(TickUntil([&] { return ahead.hp_ < 1000; }), 67);
    EXPECT_EQ(behind.hp_, 1000);
}

TEST_F(EnemyObjectTest, AnImpactPushesAWholeLineBecauseItStartsOnTheLeft) {
    missile.range_ = 2;
    const std::array line = {&AddDummy(4, 2), &AddDummy(5, 2), &AddDummy(6, 2)};
    LandMissile(EnemyModel::MISSILE_IMPACT, 5, 2);
    ASSERT_GT(TickUntil([&] { return line[0]->hp_ < 1000; }), 66);
    // Each dummy ends one column further left, from 4, 5, 6 to 3, 4, 5. The leftmost goes first
    // and frees its cell; starting on the right would push into dummies that have not moved yet.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(line[i]->Ax(), 3 + i);
}

TEST_F(EnemyObjectTest, EmittingMissilesActAsSoonAsTheyArrive) {
    missile.missileWave_ = TerrainModel::WAVE_NORMAL;
    LandMissile(EnemyModel::MISSILE_WAVE, 9, 2);
    // The first cloud is there on landing, and the second comes a full interval later.
    EXPECT_EQ(control().gusList_.size(), 1u);
    EXPECT_EQ(TickUntil([&] { return control().gusList_.size() == 2; }), 67);
}

TEST_F(EnemyObjectTest, AHealerInTheCornerMendsOnlyLivingOrdinaryNeighbours) {
    EnemyModel& idle = NewEnemyModel();
    // Standing still keeps them in the cells next to the healer until the pulse on tick 67.
    idle.speed_ = 0;
    LandMissile(EnemyModel::MISSILE_HEAL, 11, 4);
    Enemy& hurt = AddEnemy(idle, 10, 3);
    Enemy& resistant = AddEnemy(idle, 10, 4);
    Enemy& dying = AddEnemy(idle, 11, 3);
    resistant.isResist_ = true;
    hurt.hp_ = resistant.hp_ = 1;
    Tick(66);
    EXPECT_EQ(hurt.hp_, 1);

    // It leaves its row earlier in the tick of the pulse, while the cell map still lists it.
    dying.hp_ = 0;
    Tick();
    EXPECT_EQ(hurt.hp_, hurt.hpMax_);
    EXPECT_EQ(resistant.hp_, 1);
    // Healing must not bring back an enemy that has reached 0 hp.
    EXPECT_TRUE(dying.IsDead());
}

TEST_F(EnemyObjectTest, TerrainEmitsAtMostOnceASecondAndYieldsItsHarvest) {
    TerrainModel& rock = Xls::TerrainModelList()[0];
    rock.gusType_ = TerrainModel::GUS_SMOKE;
    rock.summonEnemy_ = {NewEnemyModel().id_};
    // Even with a delay of 0 the terrain acts three times in 99 ticks, once in 33. Its row then
    // lists the terrain and three summoned enemies.
    rock.gusSec_ = rock.summonSec_ = 0;
    rock.get_ = {{TerrainModel::GET_STONE, 8}};
    Enemy& terrain = Put(Enemy::CreateTerrain(control(), field(), 0), 9, 1);
    EXPECT_EQ(terrain.hpMax_, rock.hp_ / 2);
    Tick(99);
    EXPECT_EQ(control().gusList_.size(), 3u);
    EXPECT_EQ(control().list_[1].size(), 4u);
    EXPECT_EQ(control().terrainMap_[1][9], std::vector{&terrain});

    terrain.hp_ = 0;
    Tick(200);
    // The table says 8 but only half is paid out, just as the hp is half of the table's.
    EXPECT_FLOAT_EQ(player().Stone(), 4);
    EXPECT_EQ(player().stageScore_.terrainCount_[0], 1);
    EXPECT_TRUE(control().terrainMap_[1][9].empty());
}

TEST_F(EnemyObjectTest, DifficultyShortensTerrainTimersByAShareOfThePlainValue) {
    const struct {
        int difficulty, frames, shortest, longest;
    } cases[] = {
        {0, 1000, 500, 2000},
        {UserData::EnemyAddLvFull(), 1000, 500 - 250, 2000 - 250},
        {UserData::EnemyAddLvFull(), 40, 33, 80 - 10},
    };
    for (const auto& c : cases) {
        user().enemyAddLv_ = c.difficulty;
        int shortest = INT_MAX;
        int longest = 0;
        // Both ends must be met exactly, and with few draws one of them could be missed.
        for (int draw = 0; draw < 5000; ++draw) {
            const int frames = Enemy::TerrainInfo::GetMoveValue(c.frames);
            shortest = std::min(shortest, frames);
            longest = std::max(longest, frames);
        }
        EXPECT_EQ(shortest, c.shortest) << c.difficulty << " " << c.frames;
        EXPECT_EQ(longest, c.longest) << c.difficulty << " " << c.frames;
    }
}

}  // namespace
}  // namespace kabbit
