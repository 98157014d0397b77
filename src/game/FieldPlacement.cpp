// Who stands where: placing, casting magic and pushing.

#include <algorithm>

#include "cfg/Config.h"
#include "data/ChipModel.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "ext/util/Lib.h"
#include "game/Build.h"
#include "game/EnemyControl.h"
#include "game/Equip.h"
#include "game/Field.h"
#include "game/Fighter.h"
#include "game/PlayerData.h"
#include "game/effect/Departures.h"
#include "game/effect/Lights.h"
#include "game/enemy/Enemy.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::game {
namespace {

constexpr float MAGIC_CIRCLE_SIZE = 130;
constexpr int JUMP_WAIT_PER_CELL = 4;

// Slots without a unit are skipped. A unit set in two slots is listed twice and so has two entries
// in the draw.
std::vector<int> SummonableUnits(const PlayerData& player) {
    std::vector<int> ids;
    for (const MenuItem& slot : player.menu_[FORCE_UNITS]) {
        if (const FighterModel* model = slot.UnitModel()) ids.push_back(model->id_);
    }
    return ids;
}

std::vector<int> SummonableBuildings() {
    std::vector<int> ids;
    for (const ChipModel& model : Xls::ChipModelList()) {
        if (model.open_) ids.push_back(model.id_);
    }
    return ids;
}

}  // namespace

// A magic is handled before the occupancy test, so it can be dropped on a taken cell. A unit or
// building needs a cell with no occupant and no entry in terrainMap_.
bool Field::SetChip(const MenuItem& menu, int curX, int curY) {
    Chip* chip = GetChip(curX, curY);
    if (!chip) return false;

    if (const MagicData* magic = menu.Magic()) {
        // Casting uses up the whole charge, so the piece has to charge again from zero.
        menu.Piece()->Reset();
        ++player_.stageScore_.magicCount_.at(magic->id_);
        MoveMagic(*magic, *chip);
        return false;
    }

    const FighterModel* unit = menu.UnitModel();
    const ChipModel* building = menu.BuildModel();
    if ((!unit && !building) || chip->obj_ || !Enemies().terrainMap_[chip->Ay][chip->Ax].empty()) return false;

    AppData::GetInstance().PlaySe(R::Sound::SND_SE_CLICK);
    // The cost was checked when the drag began; if the food has shrunk since, what is left will do.
    player_.SetFood(player_.Food() - menu.Cost());
    if (unit) {
        Occupy(*chip, Create<Fighter>(*this, unit->id_, *chip));
    } else {
        Occupy(*chip, Create<Build>(*this, building->id_, *chip));
    }
    return true;
}

// obj_ comes first because the recount finds groups through it. Passing the cell starts the link
// animation there. The occupant itself is already owned by units_ through Create.
void Field::Occupy(Chip& chip, FighterBase& occupant) {
    chip.obj_ = &occupant;
    UpdateFieldLink(&chip);
}

// The effect reaches all cells at once; only the marks are staggered. A cell at distance 3 shows
// its mark after 6 ticks, as AddMark doubles the wait.
void Field::MoveMagic(const MagicData& magic, Chip& chip) {
    AppData::GetInstance().PlaySe(magic.seId_);
    AddEffect<effect::CircleEffect>(chip.DrawX(), chip.CenterY(), MAGIC_CIRCLE_SIZE, MAGIC_CIRCLE_SIZE, magic.color_);
    for (Chip* cell : GetAreaChips(magic.effectLength_, chip.Ax, chip.Ay)) {
        const int distance = cell->DistanceTo(chip);
        if (magic.motionId_ >= 0) AddMark(R::Effect::Motion(magic.motionId_), *cell, distance);
        ApplyMagic(magic, *cell, distance);
    }
}

void Field::ApplyMagic(const MagicData& magic, Chip& chip, int distance) {
    switch (magic.type_) {
    case MagicData::TYPE_SUM_KABBIT:
    case MagicData::TYPE_SUM_BUILD: Summon(magic, chip, distance); break;
    case MagicData::TYPE_WIND: BlowAway(chip); break;
    case MagicData::TYPE_GOLD:
        for (Enemy* enemy : Enemies().map_[chip.Ay][chip.Ax]) {
            // Map objects and bosses are left out and stay as they are.
            if (!enemy->objInfo_ && !enemy->isBoss_) enemy->isGold_ = true;
        }
        break;
    default:
        // A cell holds one field magic at a time, so a new cast replaces the old one and its
        // remaining time. The maximum keeps the starting time while the other counts.
        chip.fieldEffectId_ = magic.id_;
        chip.fieldEffectTime_ = magic.effectSec_ * Config::FPS;
        chip.fieldEffectMaxTime_ = chip.fieldEffectTime_;
    }
}

void Field::Summon(const MagicData& magic, Chip& chip, int distance) {
    const auto& enemies = Enemies().map_[chip.Ay][chip.Ax];
    const auto isObject = [](const Enemy* enemy) { return enemy->objInfo_ != nullptr; };
    // An occupant or an object enemy blocks the cell, while ordinary enemies do not.
    if (chip.obj_ || std::any_of(enemies.begin(), enemies.end(), isObject)) return;

    const bool isUnit = magic.type_ == MagicData::TYPE_SUM_KABBIT;
    const std::vector<int> ids = isUnit ? SummonableUnits(player_) : SummonableBuildings();
    // Nothing can be drawn from an empty list, for instance when no unit slot is filled.
    if (ids.empty()) return;
    const int id = Lib::Random(ids);
    // Arrivals spread outwards: distance 3 waits 12.
    const int wait = JUMP_WAIT_PER_CELL * distance;
    if (isUnit) {
        Occupy(chip, Create<Fighter>(*this, id, chip, true, wait));
    } else {
        Occupy(chip, Create<Build>(*this, id, chip, true, wait));
    }
}

void Field::BlowAway(const Chip& chip) {
    for (Enemy* enemy : Enemies().map_[chip.Ay][chip.Ax]) {
        if (enemy->CheckMagicWind()) enemy->SetWind(false);
    }
    // These are kept in a list of their own rather than in the cell map, so each is matched by the
    // cell under its position.
    for (Gus& gus : Enemies().gusList_) {
        if (GetChipIndex(gus.x_, gus.y_) == ChipIndex{chip.Ax, chip.Ay}) gus.SetWind();
    }
}

// Refuses an empty cell, an occupant already sliding, a cell with fix_ set and a taken target. A
// target off the grid is allowed: to is then null and the occupant leaves the board.
bool Field::PushBack(int ix, int iy, int edging, int dir) {
    Chip* from = GetAryChip(ix, iy);
    if (!from || !from->obj_ || from->obj_->pushInfo_ || from->fix_) return false;
    const auto [dx, dy] = Lib::DIR_LIST[dir];
    Chip* to = GetAryChip(ix + dx, iy + dy);
    if (to && to->obj_) return false;

    // Empties the old cell before the new one is set, so that the occupant does not stand in two
    // cells during the recount below.
    FighterBase& occupant = *std::exchange(from->obj_, nullptr);
    const float x = from->DrawX();
    const float y = from->DrawY();
    occupant.pushInfo_ = {dir, x, y, x + dx * Chip::Width, y + dy * Chip::Height, edging};
    occupant.MoveTo(to);
    if (to) {
        to->obj_ = &occupant;
    } else {
        // With no cell left to update the occupant, an effect carries on from the starting point.
        AddEffect<effect::PushEffect>(occupant, x, y);
    }
    // Called without a start, so bonuses change but no link animation plays.
    UpdateFieldLink();
    return true;
}

// Unlike PushBack, this refuses a target off the grid. It only starts the slides and leaves the
// cell map alone. Enemies already sliding are skipped, so their slide is not restarted.
bool Field::PushEnemy(int ix, int iy, int edging, int dir) {
    const auto [dx, dy] = Lib::DIR_LIST[dir];
    if (!Contains(ix, iy) || !Contains(ix + dx, iy + dy)) return false;

    bool pushed = false;
    for (Enemy* enemy : Enemies().map_[iy][ix]) {
        if (enemy->IsDead() || enemy->isBoss_ || enemy->objInfo_ || enemy->pushInfo_) continue;
        enemy->pushInfo_.emplace(enemy->x_, enemy->y_, edging, dir);
        pushed = true;
    }
    return pushed;
}

}  // namespace kabbit::game
