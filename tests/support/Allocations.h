#pragma once

#include <functional>

namespace kabbit {

/// How often `run` calls `operator new` on this thread.
int CountAllocations(const std::function<void()>& run);

}  // namespace kabbit
