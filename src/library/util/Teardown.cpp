#include "library/util/Teardown.h"

#include <array>
#include <vector>

namespace kabbit::Teardown {
namespace {

constinit std::mutex mutex;
/// By stage.
constinit std::array<std::vector<std::function<void()>>, 2> pending;

std::function<void()> TakeNext() {
    const std::lock_guard lock(mutex);
    for (auto& stage : pending) {
        if (stage.empty()) continue;
        auto reset = std::move(stage.back());
        stage.pop_back();
        return reset;
    }
    return nullptr;
}

}  // namespace

void Add(std::function<void()> reset, Stage stage) {
    const std::lock_guard lock(mutex);
    pending[static_cast<std::size_t>(stage)].push_back(std::move(reset));
}

void Run() {
    // One at a time, because a destructor may bring back a singleton that is already gone.
    while (const auto reset = TakeNext()) reset();
}

}  // namespace kabbit::Teardown
