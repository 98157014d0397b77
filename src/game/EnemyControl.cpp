// The enemy control's tick, its lists and the rewards. What comes onto the field is in EnemySpawn.cpp.

#include "game/EnemyControl.h"

#include "data/EnemyModel.h"
#include "data/StageData.h"
#include "data/TerrainModel.h"
#include "ext/util/Lib.h"
#include "form/GameForm.h"
#include "game/Fighter.h"
#include "game/PlayerData.h"
#include "game/effect/Departures.h"
#include "game/effect/DestructBomb.h"
#include "game/effect/Money.h"
#include "game/enemy/AbsorbEffect.h"
#include "game/enemy/Casket.h"
#include "game/enemy/Difficulty.h"
#include "game/enemy/EnemyCasket.h"
#include "game/enemy/EnemyTerrain.h"
#include "main/Xls.h"
#include "main/ZSort.h"
#include "save/GameData.h"

namespace kabbit::game {
namespace {

/// What a defeat adds to the prayer gauge, in ticks of its growth.
constexpr float AUREN_BONUS = 33;
constexpr float TERRAIN_AUREN_BONUS = 330;

constexpr int ANY_MONSTER = -2;
// A power of two, which a float holds exactly, meant to lie beyond the depth of any row.
constexpr float FRONT_DEPTH = 1 << 30;
constexpr float HALF_CELL = Chip::Height / 2.0f;

// Heals the fighter recorded as the damage dealer by a percentage of its full health: 400 health
// with an absorb_ of 5 gives 20. Other kinds of dealer get nothing.
void Absorb(Enemy& enemy) {
    Fighter* killer = enemy.damageUnit_ ? enemy.damageUnit_->AsFighter() : nullptr;
    if (!killer) return;
    const float heal = killer->hpMax_ * AppData::GetInstance().user_->equipEffect_.absorb_ / 100;
    if (heal > 0) enemy.field_.AddEffect<AbsorbEffect>(*killer, heal, enemy.x_, enemy.y_ - HALF_CELL);
}

void Harvest(Enemy& enemy, const Enemy::TerrainInfo& terrain) {
    Field& field = enemy.field_;
    StageScore& score = field.Player().stageScore_;
    ++score.terrain_;
    ++score.terrainCount_.at(terrain.modelId_);
    // Terrain without a yield still counts in the score and still gets its death effect.
    if (const auto yield = terrain.Model().GetValue()) {
        effect::Money::Add(field, enemy, yield->kind, yield->amount, true);
    }
    field.AddEffect<effect::Dead>(enemy);
}

void DropLoot(Enemy& enemy) {
    Field& field = enemy.field_;
    // The bomb takes the place of the ordinary death effect, while the money below drops either
    // way.
    if (enemy.Model().selfDestruct_) {
        field.AddEffect<effect::DestructBomb>(field, enemy, enemy.Attack());
    } else {
        field.AddEffect<effect::Dead>(enemy);
    }
    effect::Money::Add(field, enemy);

    // Dying inside a magic leaves something extra.
    const auto drop = [&](int type, int minHundredths, int maxHundredths) {
        // Rolled in whole hundredths to get fractions: a roll of 150 drops 1.5.
        effect::Money::Add(field, enemy, type, Lib::GetRand(minHundredths, maxHundredths) / 100.0f, true);
    };
    // The three states are tested separately, so an enemy under several of them drops several
    // extras.
    if (enemy.isGravity_) drop(Point::WOOD, 100, 200);
    if (enemy.isFreeze_) drop(Point::STONE, 100, 200);
    if (enemy.isPoison_) drop(effect::Money::TYPE_MAGIC_POW, 5, 10);
}

}  // namespace

EnemyControl::EnemyControl(Field& field, int stageId) : field_(field), id_(stageId) {
    // Needs field_ and id_, which are set by now. The terrain goes into the rows only; the cell
    // maps stay empty until SetMap runs.
    PlaceTerrain();
}

StageData& EnemyControl::Model() const {
    return Xls::StageDataList()[id_];
}

// The order matters. Clouds, summons and groups arrive before UpdateEnemies, so new monsters act
// in the same tick, while a summon requested during an enemy's update waits for the next one.
// SetMap comes last so that the maps match the final rows.
void EnemyControl::Update(int day, int ratio) {
    UpdateCasket();
    UpdateGusReserve();
    // A running stop time freezes the gas and waves already on the field, but not the countdowns
    // of those to come.
    if (field_.Player().auren_.stopTime_ <= 0) UpdateGus();
    UpdateDelay();
    UpdateSpawn(day, ratio);
    UpdateEnemies();
    UpdateMiniBoss();
    SetMap();
}

void EnemyControl::UpdateGus() {
    // Goes backwards so that erasing an entry does not shift those still to be visited.
    for (auto i = std::ssize(gusList_) - 1; i >= 0; --i) {
        if (!gusList_[i].Update()) gusList_.erase(gusList_.begin() + i);
    }
}

void EnemyControl::UpdateEnemies() {
    // An update may append to any row and take the enemy itself out of this one, but never moves those before it.
    // One that lands in a later row gets a second update there.
    for (EnemyList& row : list_) {
        // An index instead of an iterator, because an append may reallocate the row. The signed
        // size lets an empty row start at -1 and skip the loop.
        for (auto i = std::ssize(row) - 1; i >= 0; --i) {
            Enemy& enemy = *row[i];
            if (!enemy.IsDead()) {
                enemy.Update();
            } else if (Defeat(enemy)) {
                row.erase(row.begin() + i);
            }
        }
    }
}

// Sorts the dead into chests, terrain, monsters and other objects. Chests and terrain must be
// tested first, and the monster test must come before the last branch, which reads objInfo_
// without a null check.
bool EnemyControl::Defeat(Enemy& enemy) {
    PlayerData& player = field_.Player();
    Absorb(enemy);
    if (enemy.HasModel() && enemy.isAchieve_) ++player.stageScore_.enemyCount_.at(enemy.modelId_);

    if (const Enemy::CasketInfo* chest = enemy.AsCasket()) {
        ++player.stageScore_.casket_;
        field_.AddEffect<Casket>(*chest);
    } else if (const Enemy::TerrainInfo* terrain = enemy.AsTerrain()) {
        Harvest(enemy, *terrain);
    } else if (!enemy.objInfo_) {
        // A monster is worth 1 at difficulty 0 and 11 at difficulty 10.
        player.enemyScore_ += EnemyAddLv() + 1;
        if (!enemy.isBoss_) {
            DropLoot(enemy);
        } else if (const auto& screen = AppData::GetInstance().frmGame_) {
            screen->ChangeState(GameForm::STATE_BOSS_DEAD);
        }
    } else if (enemy.objInfo_->deadFrying_) {
        field_.AddEffect<effect::Dead>(enemy);
        effect::Money::Add(field_, enemy);
    }
    // Paid for each death that gets here, chests and other objects included.
    player.AddAuren(enemy.AsTerrain() ? TERRAIN_AUREN_BONUS : AUREN_BONUS);
    return !enemy.isBoss_;
}

Enemy& EnemyControl::NewEnemy(int modelId, bool big, int jumpWait) {
    return field_.Create<Enemy>(*this, field_, modelId, big, jumpWait);
}

void EnemyControl::SetAryPos(Enemy& enemy, int ax, int ay) {
    // Searches all rows because an enemy does not know its own. A move within the same row during
    // UpdateEnemies lands behind the backward walk, so the enemy is not updated twice.
    for (EnemyList& row : list_) std::erase(row, &enemy);
    AddEnemy(enemy, ax, ay);
}

void EnemyControl::AddEnemy(Enemy& enemy, int ax, int ay) {
    const auto [x, y] = field_.GetEnemyPos(ax, ay);
    enemy.x_ = x;
    enemy.y_ = y;
    // The row is checked by at(), the column is not: EnterFromRight relies on passing one past the
    // last.
    list_.at(ay).push_back(&enemy);
}

Enemy* EnemyControl::GetBoss() const {
    for (const EnemyList& row : list_) {
        for (Enemy* enemy : row) {
            if (enemy->isBoss_) return enemy;
        }
    }
    return nullptr;
}

// Rebuilds both maps from the rows. An enemy that covers several cells is listed in each of them.
void EnemyControl::SetMap() {
    for (CellMap* map : {&map_, &terrainMap_}) {
        for (auto& row : *map) {
            for (EnemyList& cell : row) cell.clear();
        }
    }
    for (const EnemyList& row : list_) {
        for (Enemy* enemy : row) {
            for (const Chip* chip : enemy->GetUnderChip()) {
                map_[chip->Ay][chip->Ax].push_back(enemy);
                if (enemy->IsObject(Enemy::ObjectInfo::Kind::Terrain)) terrainMap_[chip->Ay][chip->Ax].push_back(enemy);
            }
        }
    }
}

void EnemyControl::RegistZSort() {
    for (int row = 0; row < Field::SizeH; ++row) {
        for (Enemy* enemy : list_[row]) {
            // Objects other than terrain are drawn in front of the rows; monsters and terrain are
            // sorted by their row and height.
            const bool inFront = enemy->objInfo_ && !enemy->AsTerrain();
            const float depth = inFront ? FRONT_DEPTH : enemy->y_ + Field::GetAryDepth(row) - HALF_CELL;
            ZSort::Add(enemy->x_, enemy->y_, depth, *enemy);
        }
    }
    for (Gus& gus : gusList_) {
        const float depth = gus.y_ + Field::GetAryDepth(field_.GetChipIndex(gus.x_, gus.y_).ay);
        // Waves are sorted one cell height further back than gas in the same row.
        ZSort::Add(gus.x_, gus.y_, gus.mainType_ == Gus::TYPE_WAVE ? depth - Chip::Height : depth, gus);
    }
}

void EnemyControl::Erase() {
    for (const EnemyList& row : list_) {
        for (Enemy* enemy : row) {
            // Only the health changes here. Rewards and removal are left to UpdateEnemies, so the
            // rows stay intact during this loop.
            if (!enemy->isResist_ && !enemy->objInfo_) enemy->hp_ = 0;
        }
    }
    for (Gus& gus : gusList_) gus.SetWind();
}

int EnemyControl::GetBreedId(std::span<const int> ids) const {
    if (ids.empty()) return 0;
    // Only the first entry is tested for the wildcard, and the rest are then ignored. An empty
    // list, or a wildcard with nothing met, gives 0.
    if (ids.front() != ANY_MONSTER) return Lib::Random(ids);
    const std::vector<int> met = StageData::GetMonsterId(id_, S::Game::Int::Day());
    return met.empty() ? 0 : Lib::Random(met);
}

}  // namespace kabbit::game
