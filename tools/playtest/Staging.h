#pragma once

#include "Fwd.h"

/// Sets battles up directly in the model, for tests and benchmarks. The game must have booted.
namespace kabbit::playtest {

/// Starts that day of a stage part with the tutorial behind the player, and no screen.
PlayerData& StartDay(int stageId, int part = 0, int day = 0);

/// One tick of both sides, as the battle screen runs it, except that nothing ends the day.
void TickDay(PlayerData& player);

/// These cost nothing, and replace whatever stands on the cell.
Fighter& PlaceUnit(Field& field, int modelId, int ax, int ay);
Build& PlaceBuilding(Field& field, int modelId, int ax, int ay);

/// Stands a monster on a cell, where it can be hit at once. The cell maps show it after the next tick or `SetMap`.
Enemy& PlaceEnemy(Field& field, int modelId, int ax, int ay, bool boss = false);

/// Keeps a day crowded from dawn to dusk: every cell is occupied, by each kind of unit and building in turn, and a
/// number of enemies, of each kind of monster in turn, is alive on top of what the stage sends.
class Crowd {
public:
    /// `firstEnemy` is where the round of monsters begins.
    Crowd(PlayerData& player, int enemies, int firstEnemy = 0);

    /// Replaces the fallen, sends back the enemies that got through, and runs one tick.
    void Tick();
    /// Monsters on the field, without chests, missiles and terrain.
    int CountEnemies() const;

private:
    void FillCells();
    void FillEnemies();

    PlayerData& player_;
    int enemies_;
    int nextOccupant_ = 0;
    int nextEnemy_;
};

}  // namespace kabbit::playtest
