/*
 * Chooses the next move in a battle from a survey of the lanes made once, in the constructor.
 * Monsters come from the high columns towards column 0, so a lane's lowest monster column tells
 * how pressing it is. Next tries its aims in a fixed order: magic, a breached lane, overloaded
 * lanes, buildings, plants, waves and then general strengthening. Nothing here changes the field;
 * the move points into the player's menu and field for the caller to carry out. After the field
 * has changed, a new object is needed.
 */
#include "playtest/campaign/Tactics.h"

#include <algorithm>

#include "data/ChipModel.h"
#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "game/EnemyControl.h"
#include "game/Fighter.h"
#include "game/PlayerData.h"
#include "game/enemy/Enemy.h"
#include "main/AppData.h"

namespace kabbit::playtest {
namespace {

using Roster::Role;

/// Buildings stand left of this column.
constexpr int FIRST_UNIT_COLUMN = 3;
// Also the line at which a monster makes a lane urgent.
constexpr int FRONT_COLUMN = 6;
/// An unguarded lane can wait until a monster has come this far.
constexpr int ALARM_COLUMN = 9;
/// A lane that needs more ticks than this for its monsters gets help before anything is built.
constexpr float LONG_BACKLOG = 450;
// Keeps the backlog finite in a lane without attackers: 100 hit points count as 10000 ticks there.
constexpr float LEAST_POWER = 0.01f;
/// A building put up with less of the day left, in percent, would not pay for itself.
constexpr int LAST_BUILDING_TIME = 35;
// In percent of the day left, like the limit for building.
constexpr int LATE_IN_THE_DAY = 25;

struct Post {
    Role role;
    int column;
};
/// A lane's posts in the order in which they are manned.
constexpr std::array<Post, 5> POSTS{
    {{Role::Front, FRONT_COLUMN}, {Role::Shooter, 5}, {Role::Shooter, 4}, {Role::Wall, 7}, {Role::Shooter, 3}}};
/// Between them, wave breakers on these cells cover every row twice.
constexpr std::array<ChipIndex, 4> BREAKER_CELLS{{{3, 1}, {3, 3}, {5, 1}, {5, 3}}};

/// What is built in the cells at the back, column by column.
int BuildingAt(int column, int row) {
    // Columns 0 and 1 and the whole middle row get fields. In column 2, rows 0 and 1 get mines and
    // the rows below the middle get trees.
    if (column < FIRST_UNIT_COLUMN - 1 || row == 2) return ChipModel::TYPE_FIELD;
    return row < 2 ? ChipModel::TYPE_MINE : ChipModel::TYPE_TREE;
}

const Fighter* UnitOn(const Chip& cell) {
    return cell.Living() ? cell.Living()->AsFighter() : nullptr;
}

std::optional<Move> MoveOf(const MenuItem* slot, const Chip* cell) {
    return slot && cell ? std::optional(Move{slot, cell}) : std::nullopt;
}

}  // namespace

float Tactics::Lane::Backlog() const {
    // The ticks that the lane's units need for its monsters; 0 when there are none.
    return monsterHp / std::max(power, LEAST_POWER);
}

Tactics::Tactics(const PlayerData& player) : player_(player), field_(*player.field_) {
    for (int row = 0; row < Field::SizeH; ++row) {
        lanes_[row].row = row;
        Survey(lanes_[row]);
    }
}

void Tactics::Survey(Lane& lane) const {
    // Stands for no column covered, so even a plant in column 0 would be out of reach.
    int reach = -1;
    for (int column = 0; column < Field::SizeW; ++column) {
        // Columns are read from the left and `nearest` falls to the first monster met, so units
        // beyond it no longer count. A unit in the monster's own column still does, as it is
        // looked at first.
        if (const Fighter* unit = UnitOn(Cell(column, lane.row)); unit && column <= lane.nearest) {
            const float power = Roster::Power(unit->Model());
            lane.power += power;
            ++lane.guards;
            // A wall is a guard but adds neither power nor reach.
            if (power > 0) reach = std::max(reach, column + unit->range_);
        }
        for (const Enemy* enemy : field_.Enemies().map_[lane.row][column]) {
            if (enemy->objInfo_) continue;
            if (enemy->Model().type_ == EnemyModel::TYPE_NORMAL) {
                // A boss stands on nine cells.
                lane.monsterHp += enemy->HP() / enemy->GetUnderChip().size();
                lane.nearest = std::min(lane.nearest, column);
            } else if (column > reach && enemy->Model().type_ == EnemyModel::TYPE_PLANT) {
                // The last plant found beyond the attackers' reach stays, which is the one
                // furthest to the right.
                lane.pest = column;
            }
        }
    }
}

int Tactics::DeepestColumn() const {
    return std::ranges::min(lanes_, {}, &Lane::nearest).nearest;
}

const Tactics::Lane& Tactics::WorstLane() const {
    // On a tie, as when no lane has monsters, the topmost lane is returned.
    return *std::ranges::max_element(lanes_, {}, &Lane::Backlog);
}

bool Tactics::WantsToPray() const {
    // Needs the feature, and either a full gauge or one with something added.
    if (!ShopData::OpenYuranePray() || (!player_.IsAurenMax() && player_.auren_.add_ == 0)) return false;
    return DeepestColumn() < FRONT_COLUMN || player_.TimeRatio() < LATE_IN_THE_DAY;
}

std::optional<Move> Tactics::Next() const {
    // Magic goes out at once and skips the readiness test at the end, since its slots have already
    // been checked.
    if (const auto magic = CastMagic()) return magic;

    std::optional<Move> move = StopBreach();
    std::array lanes = lanes_;
    std::ranges::stable_sort(lanes, std::greater(), &Lane::Backlog);
    for (const Lane& lane : lanes) {
        // Only lanes with a monster at column 9 or nearer and at least 450 ticks of work are
        // helped here, the heaviest first.
        if (move || lane.nearest > ALARM_COLUMN || lane.Backlog() < LONG_BACKLOG) continue;
        move = Reinforce(lane, lane.guards == 0 || lane.nearest <= FRONT_COLUMN);
    }
    if (!move) move = Construct();
    if (!move) move = WeedOut();
    if (!move) move = BreakWaves();
    if (!move) move = Strengthen();
    // A move that can't be made yet gives none at all, not the next best one. That way rice is
    // saved for the more important aim.
    return move && move->slot->IsSetEnable() ? move : std::nullopt;
}

std::optional<Move> Tactics::CastMagic() const {
    const Lane& lane = WorstLane();
    // Keeps the target off the outermost rows: row 0 becomes row 1.
    const int row = std::clamp(lane.row, 1, Field::SizeH - 2);
    const bool pressed = lane.nearest <= ALARM_COLUMN && lane.Backlog() >= LONG_BACKLOG;
    for (const MenuItem& slot : player_.menu_[FORCE_EQUIPS]) {
        if (!slot.IsMagicActive()) continue;
        const MagicData& magic = *slot.Magic();
        if (magic.type_ == MagicData::TYPE_SUM_BUILD) {
            // Building magic doesn't wait for monsters; it needs a free cell in column 1 or 0.
            if (const Chip* cell = FreeCell(1, row)) return Move{&slot, cell};
        } else if (pressed) {
            // Magic on enemies is aimed one column behind the nearest monster, other magic two
            // columns before it. For a monster in column 7 that is 8 or 5, and never less than 0.
            return Move{&slot, &Cell(std::max(lane.nearest + (magic.IsEnemy() ? 1 : -2), 0), row)};
        }
    }
    return std::nullopt;
}

std::optional<Move> Tactics::StopBreach() const {
    const Lane* open = nullptr;
    for (const Lane& lane : lanes_) {
        // A lane held by walls alone counts as open too, because they have no power.
        const bool breached = lane.power == 0 && lane.nearest <= FRONT_COLUMN + 1;
        if (breached && (!open || lane.nearest < open->nearest)) open = &lane;
    }
    if (!open) return std::nullopt;
    const Chip* cell = FreeCell(std::max(open->nearest - 1, 0), open->row);
    // With no room before the monster, its own cell will do if no object stands there.
    if (!cell && !Cell(open->nearest, open->row).obj_) cell = &Cell(open->nearest, open->row);
    return MoveOf(SlotFor(Role::Front, true), cell);
}

std::optional<Move> Tactics::Reinforce(const Lane& lane, bool urgent) const {
    for (const auto [role, column] : POSTS) {
        // Posts level with the monster or behind it are left out. With one in column 5, only the
        // shooters' posts at 4 and 3 remain.
        if (column >= lane.nearest || !IsFree(column, lane.row)) continue;
        // A shooter would stand face to face with the monster here, so a front fighter takes the
        // post. In the example above that is column 4.
        const bool facesMonster = column + 1 == lane.nearest && role == Role::Shooter;
        if (const MenuItem* slot = SlotFor(facesMonster ? Role::Front : role, urgent)) {
            return Move{slot, &Cell(column, lane.row)};
        }
    }
    // When no post could be manned, a close monster is still met by a front fighter in the nearest
    // free cell before it, even among the buildings.
    if (lane.nearest > FRONT_COLUMN) return std::nullopt;
    return MoveOf(SlotFor(Role::Front, urgent), FreeCell(lane.nearest - 1, lane.row));
}

std::optional<Move> Tactics::WeedOut() const {
    for (const Lane& lane : lanes_) {
        // The fighter goes right before the plant, so a plant in column 0 has no cell for it.
        if (lane.pest > 0 && IsFree(lane.pest - 1, lane.row)) {
            return MoveOf(SlotFor(Role::Front, false), &Cell(lane.pest - 1, lane.row));
        }
    }
    return std::nullopt;
}

std::optional<Move> Tactics::Construct() const {
    // On the final day building goes on, however late, until the boss has appeared.
    const bool bossToCome = AppData::GetInstance().IsFinalDay() && !field_.Enemies().GetBoss();
    if (player_.TimeRatio() < LAST_BUILDING_TIME && !bossToCome) return std::nullopt;
    for (int column = 0; column < FIRST_UNIT_COLUMN; ++column) {
        for (const Lane& lane : lanes_) {
            // Nothing is built in a lane where a monster has come past the front column.
            if (!IsFree(column, lane.row) || lane.nearest < FRONT_COLUMN) continue;
            for (const MenuItem& slot : player_.menu_[FORCE_UNITS]) {
                const ChipModel* building = slot.BuildModel();
                if (building && building->type_ == BuildingAt(column, lane.row)) {
                    // The slot may not be ready yet. Next then waits for it and leaves the later
                    // aims alone.
                    return Move{&slot, &Cell(column, lane.row)};
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<Move> Tactics::BreakWaves() const {
    if (field_.Enemies().gusList_.empty()) return std::nullopt;
    for (const auto [column, row] : BREAKER_CELLS) {
        // Only lanes that can hold out get a wave breaker, since it adds no power of its own.
        if (IsFree(column, row) && lanes_[row].nearest > FRONT_COLUMN && lanes_[row].power > 0) {
            return MoveOf(SlotFor(Role::WaveBreaker, false), &Cell(column, row));
        }
    }
    return std::nullopt;
}

std::optional<Move> Tactics::Strengthen() const {
    std::array lanes = lanes_;
    // Weakest lane first; a lane with nothing to add passes the turn to the next.
    std::ranges::stable_sort(lanes, {}, &Lane::power);
    for (const Lane& lane : lanes) {
        if (const auto move = Reinforce(lane, false)) return move;
    }
    return std::nullopt;
}

const MenuItem* Tactics::SlotFor(Role role, bool urgent) const {
    const auto rank = [urgent](const MenuItem& slot) {
        const bool ready = slot.IsSetEnable();
        // With too little rice for any of them, the cheapest is the first to come.
        return std::pair(urgent && ready, urgent && !ready ? -slot.Cost() : Roster::Power(*slot.UnitModel()));
    };
    const MenuItem* best = nullptr;
    for (const MenuItem& slot : player_.menu_[FORCE_UNITS]) {
        // A unit that costs more than the most rice the player can hold would be waited for in
        // vain.
        if (!slot.UnitModel() || Roster::RoleOf(*slot.UnitModel()) != role || slot.Cost() > player_.FoodMax()) continue;
        // On a tie the earlier slot stays. Walls and wave breakers all have power 0, so menu order
        // decides among them unless it is urgent.
        if (!best || rank(slot) > rank(*best)) best = &slot;
    }
    return best;
}

bool Tactics::IsFree(int column, int row) const {
    // Looks at objects and terrain enemies only; a monster walking over the cell doesn't make it
    // taken. The terrain map is indexed by row first.
    return !Cell(column, row).obj_ && field_.Enemies().terrainMap_[row][column].empty();
}

const Chip* Tactics::FreeCell(int column, int row) const {
    // Searches from `column` to the left. A negative column finds nothing, as for a monster
    // already in column 0.
    for (; column >= 0; --column) {
        if (IsFree(column, row)) return &Cell(column, row);
    }
    return nullptr;
}

}  // namespace kabbit::playtest
