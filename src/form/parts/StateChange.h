#pragma once

#include "Fwd.h"

// What the next level does to one of a unit's or a building's states.
namespace kabbit::form {

inline constexpr int STATE_DECIMALS = 2;

/// The difference, rounded as it is shown.
float StateChange(float now, float next);
/// Its size and its sign, ending at `right`: green, or red for the cost. Returns where the digits start.
float DrawStateChange(Graphics& g, int state, float change, float right, float y, int anchor);

}  // namespace kabbit::form
