#pragma once

#include "Fwd.h"

namespace kabbit::game {

/// Schedules a local notification for the end of every running training and timer, if the player wants them.
void ScheduleTimerNotices(const UserData& user);

}  // namespace kabbit::game
