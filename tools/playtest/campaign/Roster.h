#pragma once

#include <vector>

#include "Fwd.h"

/// What a player makes of the units: the job that each one does in a lane, and which ones to take along.
namespace kabbit::playtest::Roster {

enum class Role { Front, Shooter, Wall, WaveBreaker, Other };

Role RoleOf(const FighterModel& unit);

/// Roughly the damage it deals in a tick, counting an attack on several cells for more.
float Power(const FighterModel& unit);

/// Whether the unit would earn a place in the formation once it is hired and has caught up in training.
bool IsPromising(const FighterModel& unit);

/// The hired units to take to that stage, as many as the formation holds and the most important first.
std::vector<FighterModel*> Pick(const StageData& stage);

}  // namespace kabbit::playtest::Roster
