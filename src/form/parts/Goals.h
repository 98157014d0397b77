#pragma once

#include <vector>

#include "data/AchieveBase.h"

namespace kabbit::form {

/// The achievements in progress: those that can be claimed, then the rest, each by kind and id.
std::vector<AchieveBase*> OpenGoals();

}  // namespace kabbit::form
