/*
 * Runs the grid of one battle day. Cells only point at their occupants through obj_, while units_
 * owns them, so leaving the board means clearing a pointer and the object stays valid for the
 * effects that still show it. Update advances the cells and their occupants, turns fallen ones
 * into effects, and lists the living in chipAll_ last. UpdateEffects is a separate pass over
 * effect_. Layout::Sprites must be filled before a field is built, since the constructor places
 * its cells by the FIELD box.
 */
#include "game/Field.h"

#include <algorithm>
#include <cmath>

#include "data/Ability.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "form/GameForm.h"
#include "game/EnemyControl.h"
#include "game/Fighter.h"
#include "game/PlayerData.h"
#include "game/effect/Departures.h"
#include "game/effect/DestructBomb.h"
#include "game/effect/MotionEffect.h"
#include "game/enemy/Enemy.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/ZSort.h"

namespace kabbit::game {
namespace {

constexpr int MARK_PERIOD = 165;
/// A fallen unit or building fills the prayer gauge by this many ticks' worth.
constexpr float DEATH_AUREN = 165;
constexpr int GHOST_ALPHA = 128;

// Gives 1 for lengths 1 and 2, and 2 for lengths 3 and 4.
int HalfRoundedUp(int length) {
    return length / 2 + length % 2;
}

}  // namespace

std::vector<std::vector<Sprite>> Field::Layout::Sprites;

const Sprite& Field::Layout::Box(Part part) {
    return Sprites.at(0).at(part);
}

Field::Field(PlayerData& player) : chipArea_(Layout::Box(Layout::FIELD)), player_(player) {
    for (int ay = 0; ay < SizeH; ++ay) {
        for (int ax = 0; ax < SizeW; ++ax) chips_[ay][ax] = Chip(*this, ax, ay, chipArea_.X, chipArea_.Y);
    }
}

EnemyControl& Field::Enemies() const {
    return *player_.enemyControl_;
}

// Without a battle screen the player's own counter stands in.
int Field::ScreenFrame() const {
    const GameForm* screen = AppData::GetInstance().frmGame_.get();
    return screen ? screen->loopCounter_ : player_.loopCounter_;
}

bool Field::IsMarkFrame() const {
    return ScreenFrame() % MARK_PERIOD == 0;
}

void Field::AddMark(Motion& motion, const Chip& chip, int wait) {
    AddEffect<effect::MotionEffect>(motion, chip.DrawX(), chip.DrawY(), wait, false, ANCHOR_LEFT);
}

Chip* Field::GetChip(float px, float py) {
    // The hit test has to come first: GetChipIndex does no range check and would put a point just
    // above the grid in row 0.
    if (!chipArea_.CheckHit(static_cast<int>(px), static_cast<int>(py))) return nullptr;
    const auto [ax, ay] = GetChipIndex(px, py);
    return GetAryChip(ax, ay);
}

std::vector<Chip*> Field::GetAreaChips(int length, int ax, int ay) {
    std::vector<Chip*> area = GetAreaChips(ax, ay, length, length);
    // Length 1 has radius 1: the box is 3 by 3, its four corners lie beyond the radius, and a
    // cross of five cells remains.
    if (length % 2 != 0) {
        const int radius = HalfRoundedUp(length);
        std::erase_if(area,
                      [&](const Chip* chip) { return Lib::Length(chip->Ax, chip->Ay, ax, ay) > radius * radius; });
    }
    return area;
}

// The lengths are halved to a reach on each side, so lenW 3 reaches two columns both ways and
// spans five. Cells off the grid are left out, so near an edge the list is shorter.
std::vector<Chip*> Field::GetAreaChips(int ax, int ay, int lenW, int lenH) {
    const int w = HalfRoundedUp(lenW);
    const int h = HalfRoundedUp(lenH);
    std::vector<Chip*> area;
    area.reserve(SizeW * SizeH);
    for (int iy = ay - h; iy <= ay + h; ++iy) {
        for (int ix = ax - w; ix <= ax + w; ++ix) {
            if (Chip* chip = GetAryChip(ix, iy)) area.push_back(chip);
        }
    }
    return area;
}

std::array<float, 2> Field::GetEnemyPos(int ax, int ay) const {
    // One pixel above the cell's bottom edge, which already belongs to the next row.
    return {static_cast<float>(chipArea_.X + ax * Chip::Width + Chip::Width / 2),
            static_cast<float>(chipArea_.Y + (ay + 1) * Chip::Height - 1)};
}

// The result is a view of nearEnemies_, which the next call clears, so callers must not keep it. A
// row off the grid gives an empty view.
std::span<Enemy* const> Field::GetEnemiesNear(int row, float x) {
    nearEnemies_.clear();
    if (!Contains(0, row)) return {};
    for (const auto& cell : Enemies().map_[row]) {
        for (Enemy* enemy : cell) {
            if (std::abs(enemy->x_ - x) > Chip::Width / 2.0f || enemy->IsDead() || !enemy->CheckDamage()) continue;
            // An enemy listed in more than one cell of the row is taken once.
            if (std::find(nearEnemies_.begin(), nearEnemies_.end(), enemy) == nearEnemies_.end()) {
                nearEnemies_.push_back(enemy);
            }
        }
    }
    if (nearEnemies_.size() > 1) Lib::Sort(false, nearEnemies_, [](const Enemy* enemy) { return enemy->x_; });
    return nearEnemies_;
}

void Field::UpdateEffects() {
    // The finished leave gaps that are closed in one sweep, also when an effect throws: the next repaint walks the
    // list.
    try {
        // Walks by index because an effect may add others while it updates, which can move the
        // vector's storage. New ones land behind the starting index and wait for the next tick.
        for (std::size_t i = effect_.size(); i-- > 0;) {
            if (!effect_[i]->Update()) effect_[i].reset();
        }
    } catch (...) {
        std::erase(effect_, nullptr);
        throw;
    }
    std::erase(effect_, nullptr);
}

void Field::Update() {
    // The counter has to fall below zero, so a wait of 40 sparkles on the 41st tick. It starts at
    // 0, so the first tick sparkles.
    const bool sparkle = --fieldEffectWait_ < 0;
    if (sparkle) fieldEffectWait_ = Lib::GetRand(40, 80);
    sparkleChips_.clear();

    // The passes stay separate so that every cell has been through FieldInit before the first
    // FieldUpdate, and through FieldUpdate before occupants act.
    ForEachChip([](Chip& chip) { chip.FieldInit(); });
    ForEachChip([](Chip& chip) { chip.FieldUpdate(); });
    ForEachChip([&](Chip& chip) {
        chip.Update();
        if (sparkle && chip.fieldMagic()) sparkleChips_.push_back(&chip);
        if (chip.obj_) UpdateOccupant(chip);
    });

    // Rebuilt after all occupants have acted, so that moves and removals of this tick are already
    // counted.
    chipAll_.clear();
    ForEachChip([&](Chip& chip) {
        if (chip.Living()) chipAll_.push_back(&chip);
    });
    if (!sparkleChips_.empty()) AddSparkles();
}

void Field::UpdateOccupant(Chip& chip) {
    // Death is tested before the update, so a unit that dies during its own update stays on its
    // cell until it is next visited.
    if (chip.obj_->IsDead() || chip.obj_->isDestruct_) {
        RemoveOccupant(chip);
    } else {
        // A unit that steps to the right here is met again on the next cell, and so acts twice in this tick.
        chip.obj_->Update();
    }
}

// Ends any slide, then leaves an effect in the occupant's place. One flagged isDestruct_ adds
// nothing to the prayer gauge and sets off no bomb, even if its model or ability would.
void Field::RemoveOccupant(Chip& chip) {
    FighterBase& occupant = *chip.obj_;
    occupant.pushInfo_.reset();
    if (!occupant.isDestruct_) player_.AddAuren(DEATH_AUREN);

    const Fighter* unit = occupant.AsFighter();
    if (!occupant.isDestruct_ && unit && (unit->Model().selfDestruct_ || unit->HasAbility(Ability::EXPLOSION))) {
        AddEffect<effect::DestructBomb>(*this, occupant, unit->Attack());
    } else {
        AddEffect<effect::Dead>(occupant);
    }
    // Must be cleared before the links are recomputed, or the fallen occupant would still count in
    // its group.
    chip.obj_ = nullptr;
    UpdateFieldLink();
}

// With 30 cells a draw of 4 asks for 4 * 2 = 8 sparkles, below the cap of 30 / 3 = 10. With 2
// cells the cap is 0 and is raised to 1. The list must not be empty, because at least one entry is
// read.
void Field::AddSparkles() {
    const int cells = static_cast<int>(sparkleChips_.size());
    const int wanted = Lib::GetRand(3, 5) * std::max(cells / 15, 1);
    const int count = std::max(std::min(wanted, cells / 3), 1);
    const std::vector<int> order = Lib::GetRandTable(cells);
    for (int i = 0; i < count; ++i) {
        const Chip& chip = *sparkleChips_[order[i]];
        const int motionId = chip.fieldMagic()->motionId_;
        if (motionId >= 0) AddMark(R::Effect::Motion(motionId), chip);
    }
}

void Field::RegistZSort() {
    ForEachChip([](Chip& chip) {
        if (!chip.obj_) return;
        // Each row adds 180 on top of its screen position, so the row outweighs the column, which
        // only lowers the value by one per cell.
        const float depth = chip.DrawY() + chip.obj_->AddDepth() - chip.Ax + GetAryDepth(chip.Ay);
        ZSort::Add(chip.DrawX(), chip.DrawY(), depth, chip);
    });
}

void Field::AlphaDraw(Graphics& g) {
    g.PushAlpha(GHOST_ALPHA);
    ForEachChip([&](Chip& chip) {
        if (!chip.obj_) return;
        // Switched off for this one draw and then set to true again; Fighter::Draw skips the bars
        // while it is false.
        chip.obj_->showInfo_ = false;
        chip.obj_->Draw(g, chip.DrawX(), chip.DrawY(), 1);
        chip.obj_->showInfo_ = true;
    });
    g.PopAlpha();
}

int Field::GetColorRatio(int color, float ratio) {
    const auto [a, r, g, b] = Lib::GetColorSplitARGB(color, ratio);
    return Graphics::GetColorOfRGB(r, g, b);
}

}  // namespace kabbit::game
