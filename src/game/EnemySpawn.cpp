// Everything the enemy control brings onto the field: terrain, groups, summons, gas, chests and bosses.

#include <algorithm>

#include "cfg/Config.h"
#include "data/EnemyModel.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "data/TerrainModel.h"
#include "ext/util/Lib.h"
#include "form/GameForm.h"
#include "game/EnemyControl.h"
#include "game/FighterBase.h"
#include "game/enemy/Difficulty.h"
#include "game/enemy/Enemy.h"
#include "library/util/Teardown.h"
#include "main/Xls.h"
#include "save/GameData.h"

namespace kabbit::game {
namespace {

/// The cells that a terrain script of ratio 100 fills.
constexpr int FULL_TERRAIN = 20;
constexpr int GUS_DELAY = 20 * Config::FPS;
constexpr int GIFT_LEVEL_FRAMES = 6 * Config::FPS;
constexpr int CRUSHED_COLUMNS = 3;
constexpr int FULL_WEIGHT = 100;
constexpr int WEIGHT_STEP = 25;

struct MiniBoss {
    int modelId;
    int weight;
};

/// Lasts as long as the application, so that restarting a day brings neither a fresh chest timer nor the same bosses.
struct CarryOver {
    // In ticks. Zero or less means that a new wait has to be rolled, which is also the state at
    // the start.
    float CasketCount = 0;
    std::vector<MiniBoss> SummonBossList;
};
PerRun<CarryOver> carryOver;

bool IsTerrainColumn(int pos, int ax) {
    switch (pos) {
    // The zones overlap: column 4 is both left and centre, column 8 both centre and right. An
    // unknown position allows the whole field.
    case StageData::POS_LEFT: return ax <= 4;
    case StageData::POS_CENTER: return ax >= 4 && ax <= 8;
    case StageData::POS_RIGHT: return ax >= 8;
    default: return true;
    }
}

/// More with the difficulty, and more towards the end of the stage part.
int TerrainCount(const StageData& stage, int ratio) {
    const int full = ByDifficulty(ratio / 2, ratio);
    const int days = stage.days_.at(S::Game::Int::StageIndex());
    // An eased value of 60 gives 60 * 20 / 100 = 12 cells. The lower bound keeps small ratios,
    // which round down to 0, at one cell.
    return std::max(Graph::Easing(full / 2, full, days, S::Game::Int::Day() + 1, 0) * FULL_TERRAIN / 100, 1);
}

float RollCasketWait() {
    const int level = ShopData::Level(ShopData::ID_YURANE_GIFT_UP);
    // Each level takes six seconds off: a roll of 300 seconds at level 10 leaves 240, before the
    // equipment takes its share.
    const auto frames = static_cast<float>(Lib::GetRand(60, 600) * Config::FPS - GIFT_LEVEL_FRAMES * level);
    const float wait = frames * (1 - AppData::GetInstance().user_->equipEffect_.casket_ / 100);
    // When the reductions leave two seconds or less, a new wait of one to two minutes is rolled
    // without them, so that chests cannot follow each other at once. A roll of 60 seconds at level
    // 10 ends up here.
    return wait > 2 * Config::FPS ? wait : static_cast<float>(Lib::GetRand(60, 120) * Config::FPS);
}

/// One of the stages' bosses. Each visit makes it rarer, until its weight starts over. -1 when no stage has one.
int RollMiniBoss() {
    std::vector<MiniBoss>& candidates = carryOver->SummonBossList;
    // Filled on the first roll of the run; after that the list keeps its lowered weights.
    if (candidates.empty()) {
        for (const StageData& stage : Xls::StageDataList()) {
            if (stage.isSummonBoss_) candidates.push_back({stage.bossId_, FULL_WEIGHT});
        }
    }
    while (!candidates.empty()) {
        // A reference, so the new weight stays in the list for later visits.
        MiniBoss& boss = Lib::Random(candidates);
        // The weight is the chance in percent that the pick is accepted; otherwise another is
        // drawn. No weight falls below 25, so the loop does not get stuck.
        if (!Lib::RandomChoice(boss.weight)) continue;
        // Runs 100, 75, 50, 25 and then back to 100.
        boss.weight = boss.weight > WEIGHT_STEP ? boss.weight - WEIGHT_STEP : FULL_WEIGHT;
        return boss.modelId;
    }
    return -1;
}

bool IsTutorial() {
    const auto& screen = AppData::GetInstance().frmGame_;
    return screen && screen->tutorial_;
}

}  // namespace

void EnemyControl::PlaceTerrain() {
    // One entry per cell, row by row, all null at first. The scripts share it, so a later script
    // only gets cells that earlier ones left free.
    std::array<Enemy*, std::size_t{Field::SizeW} * Field::SizeH> grid{};
    const int cellCount = grid.size();
    for (const StageData::Terrain& script : Model().GetTerrain()) {
        std::vector<int> free;
        for (int cell = 0; cell < cellCount; ++cell) {
            if (!grid[cell] && IsTerrainColumn(script.pos_, cell % Field::SizeW)) free.push_back(cell);
        }
        // Stops early when the script's zone has no free cell left.
        for (int count = TerrainCount(Model(), script.ratio_); count > 0 && !free.empty(); --count) {
            const auto chosen = free.begin() + Lib::Random(static_cast<int>(free.size()));
            const int id = script.ids_.at(Lib::Random(static_cast<int>(script.ids_.size())));
            // Must come before the erase, which invalidates the iterator.
            grid[*chosen] = &Enemy::CreateTerrain(*this, field_, id);
            free.erase(chosen);
        }
    }
    // Added only now, so that each row's list runs from left to right, whatever order the cells
    // were drawn in.
    for (int cell = 0; cell < cellCount; ++cell) {
        if (grid[cell]) AddEnemy(*grid[cell], cell % Field::SizeW, cell / Field::SizeW);
    }
}

void EnemyControl::UpdateCasket() {
    if (!ShopData::OpenYuraneGift()) return;
    float& count = carryOver->CasketCount;
    if (count <= 0) count = RollCasketWait();
    // Difficulty speeds up the countdown: at 50 each tick takes 1.5, so a wait of 300 is over
    // after 200 ticks.
    count -= 1 + EnemyAddLv() / 100.0f;
    if (count > 0) return;
    Enemy& chest = Enemy::CreateCasket(*this, field_);
    // Drawn in a statement of its own, which fixes the order of the two rolls; the order of
    // function arguments is unspecified.
    const int ax = Lib::Random(Field::SizeW);
    AddEnemy(chest, ax, Lib::Random(Field::SizeH));
}

void EnemyControl::ReserveGus(int num) {
    const StageData& stage = Model();
    if (stage.gusType_ == TerrainModel::GUS_NONE && stage.waveType_ == TerrainModel::WAVE_NONE) return;
    // At least one cloud or wave follows each group. Six monsters give 3 * 50 / 100 + 1 = 2 at a
    // percentage of 50, and 4 at 100.
    const int count = num / 2 * ByDifficulty(50, 100) / 100 + 1;
    for (int i = 0; i < count; ++i) gusReserve_.push_back(Lib::GetRatioValue(GUS_DELAY, 50, 300));
}

void EnemyControl::UpdateGusReserve() {
    for (int& wait : gusReserve_) {
        if (--wait < 1) StartReservedGus();
    }
    // Removed after the loop, since erasing inside it would break the iteration.
    std::erase_if(gusReserve_, [](int wait) { return wait < 1; });
}

void EnemyControl::StartReservedGus() {
    // Starts at the old row so that the loop draws at least once. Two arrivals in succession never
    // share a row, which requires the field to have more than one.
    int row = oldGusPos_;
    while (row == oldGusPos_) row = Lib::Random(Field::SizeH);
    oldGusPos_ = row;

    const StageData& stage = Model();
    const bool hasGas = stage.gusType_ != TerrainModel::GUS_NONE;
    const bool hasWave = stage.waveType_ != TerrainModel::WAVE_NONE;
    const auto x = static_cast<float>(field_.chipArea_.Right());
    const float y = field_.GetEnemyPos(0, row)[1];
    // A stage with both kinds picks one by an even draw; with only one kind, that one comes.
    if (hasGas && (!hasWave || Lib::Random(2) == 0)) {
        AddGus(Gus::CreateGus(field_, stage.gusType_, x, y, false));
    } else if (hasWave) {
        AddGus(Gus::CreateWave(field_, stage.waveType_, x, y, false));
    }
}

void EnemyControl::UpdateDelay() {
    // Works from the back, so the latest request is made first. The entry is popped after the body
    // because `delay` refers to it; nothing in the body may queue another, as that could move the
    // storage. The parent must still exist, even if it has died.
    for (; !delayAdd_.empty(); delayAdd_.pop_back()) {
        const Delay& delay = delayAdd_.back();
        Enemy& child = NewEnemy(delay.id_, false, delay.wait_);
        child.InheritFrom(*delay.parent_);
        child.showBig_ = delay.isBig_;
        AddEnemy(child, delay.ax_, delay.ay_);
    }
}

void EnemyControl::UpdateSpawn(int day, int ratio) {
    // The curves reach their ends when 87 percent of the day have passed.
    const int progress = std::min((100 - ratio) * 115 / 100, 100);
    const int dayNumber = day + 1;
    const int difficulty = EnemyAddLv();
    // Negative means that a group was due in the last tick. The new gap is added to the remainder,
    // so the overshoot shortens the next wait. The counter starts at 0 and drops below it at once,
    // so the first group comes on the first tick.
    if (next_ < 0) {
        const int gap = Model().AppearValue(dayNumber, progress);
        // Between 1 and 1.5 times the gap, in hundredths of a tick: a gap of 40 gives 40 to 60.
        next_ += Lib::GetRand(100 * gap, 150 * gap) / 100.0f;
        next_ -= 2 * difficulty + 1;
    } else {
        next_ -= 1;
    }
    // Taken off each tick on top of the normal step: at difficulty 100 the countdown falls by 2.5
    // per tick.
    next_ -= 0.015f * difficulty;
    if (next_ >= 0) return;

    const int num = Model().GetNum(dayNumber, progress);
    ReserveGus(num);
    SpawnGroup(num, dayNumber, progress);
}

void EnemyControl::SpawnGroup(int count, int day, int progress) {
    const bool tutorial = IsTutorial();
    if (tutorial) count = 1;
    std::vector<int> rows;
    for (int i = 0; i < count; ++i) {
        // A new row table is drawn after every SizeH monsters, which keeps the index below within
        // it.
        if (i % Field::SizeH == 0) rows = Lib::GetRandTable(Field::SizeH);
        // The tutorial's single monster takes the last row.
        const int row = tutorial ? Field::SizeH - 1 : rows[i % Field::SizeH];
        Enemy& enemy = NewEnemy(Model().GetEnemyId(day, progress));
        const EnemyModel& model = enemy.Model();
        // Plants appear in the right half and warping monsters at column range_ or beyond; the
        // others come in from the right edge.
        if (model.type_ == EnemyModel::TYPE_PLANT) {
            AddEnemy(enemy, Lib::GetRand(Field::SizeW / 2, Field::SizeW - 1), row);
        } else if (model.type_ == EnemyModel::TYPE_WARP) {
            AddEnemy(enemy, Lib::GetRand(model.range_, Field::SizeW - 1), row);
        } else {
            EnterFromRight(enemy, row);
        }
    }
}

void EnemyControl::EnterFromRight(Enemy& enemy, int row) {
    AddEnemy(enemy, Field::SizeW, row);
    // Overrides the position that AddEnemy worked out for the column past the last, so it must
    // come second.
    enemy.x_ = static_cast<float>(field_.chipArea_.Right());
}

void EnemyControl::AddRandomEnemy(int ax, int ay) {
    AddEnemy(NewEnemy(Model().GetEnemyId(S::Game::Int::Day())), ax, ay);
}

void EnemyControl::UpdateMiniBoss() {
    // The flagged stages have a boss of their own, and lend it to the others.
    if (Model().isSummonBoss_) return;
    const auto hasMiniBoss = [](const EnemyList& row) { return std::ranges::any_of(row, &Enemy::IsMiniBoss); };
    if (std::ranges::any_of(list_, hasMiniBoss)) {
        // The wait starts over while a mini-boss is in a row, so the full time passes after it has
        // gone.
        miniBossFrame_ = 0;
        return;
    }
    if (++miniBossFrame_ <= ByDifficulty(30, 20) * Config::FPS) return;
    // Reset before the roll, so when no stage lends a boss the next try comes after another full
    // wait.
    miniBossFrame_ = 0;
    const int id = RollMiniBoss();
    if (id < 0) return;
    Enemy& miniBoss = NewEnemy(id);
    EnterFromRight(miniBoss, Lib::Random(Field::SizeH));
}

Enemy& EnemyControl::AddBoss() {
    Enemy& boss = NewEnemy(Model().bossId_, true);
    // With five rows, the large boss would enter in row 2 and the others in row 3.
    EnterFromRight(boss, Field::SizeH / 2 + (boss.modelId_ == Enemy::LARGE_BOSS_ID ? 0 : 1));
    for (const auto& row : field_.chips_) {
        for (int ax = Field::SizeW - CRUSHED_COLUMNS; ax < Field::SizeW; ++ax) {
            // Cells without a living unit give null and are skipped. The unit stays on its cell
            // here; only its health is set.
            if (FighterBase* unit = row[ax].Living()) unit->hp_ = 0;
        }
    }
    return boss;
}

}  // namespace kabbit::game
