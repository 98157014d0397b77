#pragma once

#include <functional>

namespace kabbit {

/// How often `run` calls `operator new` on this thread.
int CountAllocations(const std::function<void()>& run);

/// The size of the largest block that any thread has asked for since the last call.
std::size_t TakeLargestAllocation();

}  // namespace kabbit
