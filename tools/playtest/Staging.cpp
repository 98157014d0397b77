/*
 * Puts fighters, buildings and monsters straight into the game's model and moves it on by ticks,
 * without a screen. StartDay prepares the player whose field the other functions work on. Crowd
 * builds on them: each of its ticks first fills the empty cells, then tops up the monsters, and
 * last calls TickDay. Two running counters in Crowd carry over from tick to tick, so replacements
 * keep going round the kinds instead of starting over.
 */
#include "playtest/Staging.h"

#include <algorithm>

#include "data/ChipModel.h"
#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "ext/util/Lib.h"
#include "game/Build.h"
#include "game/EnemyControl.h"
#include "game/Fighter.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "game/enemy/Enemy.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "save/GameData.h"

namespace kabbit::playtest {
namespace {

template <class Occupant>
Occupant& Place(Field& field, int modelId, int ax, int ay) {
    Chip& chip = field.chips_.at(ay).at(ax);
    Occupant& occupant = field.Create<Occupant>(field, modelId, chip);
    chip.obj_ = &occupant;
    // A cell that is filled again may still be listed from its last occupant, and must not be
    // entered twice.
    if (std::ranges::find(field.chipAll_, &chip) == field.chipAll_.end()) field.chipAll_.push_back(&chip);
    field.UpdateFieldLink();
    return occupant;
}

}  // namespace

PlayerData& StartDay(int stageId, int part, int day) {
    AppData& app = AppData::GetInstance();
    app.user_->flags_[UserData::FLAG_TUTORIAL] = true;
    app.NewGame(stageId, part);
    S::Game::Int::SetDay(day);
    app.player_->InitGame(false);
    return *app.player_;
}

void TickDay(PlayerData& player) {
    // Time counts down and stays at 0, so a caller can go on ticking after dusk.
    player.time_ = std::max(player.time_ - 1, 0);
    player.Update();
    player.enemyControl_->Update(S::Game::Int::Day(), player.TimeRatio());
}

Fighter& PlaceUnit(Field& field, int modelId, int ax, int ay) {
    return Place<Fighter>(field, modelId, ax, ay);
}

Build& PlaceBuilding(Field& field, int modelId, int ax, int ay) {
    return Place<Build>(field, modelId, ax, ay);
}

Enemy& PlaceEnemy(Field& field, int modelId, int ax, int ay, bool boss) {
    Enemy& enemy = field.Enemies().NewEnemy(modelId, boss);
    enemy.armorTime_ = 0;
    field.Enemies().AddEnemy(enemy, ax, ay);
    return enemy;
}

Crowd::Crowd(PlayerData& player, int enemies, int firstEnemy)
    : player_(player), enemies_(enemies), nextEnemy_(firstEnemy) {}

void Crowd::Tick() {
    FillCells();
    FillEnemies();
    TickDay(player_);
}

int Crowd::CountEnemies() const {
    int count = 0;
    for (const auto& row : player_.enemyControl_->list_) {
        // Adds 1 for a living monster without objInfo_ and 0 for anything else.
        for (const Enemy* enemy : row) count += !enemy->objInfo_ && !enemy->IsDead();
    }
    return count;
}

void Crowd::FillCells() {
    const int units = Xls::FighterModelList().Length();
    const int kinds = units + Xls::ChipModelList().Length();
    Field& field = *player_.field_;
    for (const auto& row : field.chips_) {
        for (const Chip& chip : row) {
            if (chip.obj_) continue;
            // One counter runs over units first and buildings after them. With 3 units and 2
            // buildings, 7 % 5 = 2 is the last unit, and 8 % 5 = 3 is building 0. Occupied cells
            // don't advance it.
            if (const int kind = nextOccupant_++ % kinds; kind < units) {
                PlaceUnit(field, kind, chip.Ax, chip.Ay);
            } else {
                PlaceBuilding(field, kind - units, chip.Ax, chip.Ay);
            }
        }
    }
}

void Crowd::FillEnemies() {
    Field& field = *player_.field_;
    for (const auto& row : field.Enemies().list_) {
        for (Enemy* enemy : row) {
            // A monster that has passed the left edge starts again from the right, so it stays in
            // the count and needs no replacement.
            if (enemy->x_ < field.chipArea_.X) enemy->x_ = field.RightLimit();
        }
    }
    // The count goes up only after a monster was placed. A skipped missile model still advances
    // nextEnemy_, so the round moves on to the next kind.
    for (int count = CountEnemies(); count < enemies_;) {
        const EnemyModel& model = Xls::EnemyModelList()[nextEnemy_++ % Xls::EnemyModelList().Length()];
        if (model.type_ == EnemyModel::TYPE_MISSILE) continue;  // Only ever thrown by another monster.
        const int ax = Lib::GetRand(Field::SizeW / 3, Field::SizeW - 1);
        PlaceEnemy(field, model.id_, ax, Lib::Random(Field::SizeH));
        ++count;
    }
}

}  // namespace kabbit::playtest
