#pragma once

#include <array>
#include <optional>

#include "game/Field.h"
#include "playtest/campaign/Roster.h"

namespace kabbit::playtest {

/// A drag from a slot of the command row onto a cell.
struct Move {
    const MenuItem* slot;
    const Chip* cell;
};

/// One look at the field, and what an ordinary player would do next: buildings at the back, a fighter with shooters
/// behind it in every lane, and help first where the monsters are about to break through. Only reads the battle.
class Tactics {
public:
    explicit Tactics(const PlayerData& player);

    /// None when it is best to wait, for instance for the rice that the next unit takes.
    std::optional<Move> Next() const;
    bool WantsToPray() const;
    /// The leftmost column that a walking monster has reached; the field's width when there is none.
    int DeepestColumn() const;

private:
    struct Lane {
        int row = 0;
        float monsterHp = 0;
        int nearest = Field::SizeW;  ///< The column of the foremost walking monster.
        int pest = -1;               ///< The column of a rooted monster that no unit reaches.
        float power = 0;             ///< Of the units that the foremost monster has not passed.
        int guards = 0;

        /// The ticks that the lane's units need for its monsters.
        float Backlog() const;
    };

    void Survey(Lane& lane) const;
    std::optional<Move> CastMagic() const;
    std::optional<Move> StopBreach() const;
    std::optional<Move> Reinforce(const Lane& lane, bool urgent) const;
    std::optional<Move> WeedOut() const;
    std::optional<Move> Construct() const;
    std::optional<Move> BreakWaves() const;
    std::optional<Move> Strengthen() const;

    /// The strongest unit of the role in the command row; when `urgent`, the strongest that can be paid for now.
    const MenuItem* SlotFor(Roster::Role role, bool urgent) const;
    const Chip& Cell(int column, int row) const { return field_.chips_[row][column]; }
    bool IsFree(int column, int row) const;
    /// The first free cell from a column leftwards.
    const Chip* FreeCell(int column, int row) const;
    const Lane& WorstLane() const;

    const PlayerData& player_;
    const Field& field_;
    std::array<Lane, Field::SizeH> lanes_;
};

}  // namespace kabbit::playtest
