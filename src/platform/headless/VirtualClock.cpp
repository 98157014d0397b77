#include "platform/headless/VirtualClock.h"

#include <algorithm>
#include <thread>

#include "platform/common/CalendarTime.h"

namespace kabbit::platform {
namespace {

thread_local bool movesTheClock = false;

}  // namespace

VirtualClock::VirtualClock() {
    movesTheClock = true;
}

LocalTime VirtualClock::LocalNow() const {
    return CalendarTime(WallMillis(), gmtime_r);
}

void VirtualClock::Sleep(int millis) {
    // How often a waiting worker polls is down to chance, which must not show in the time.
    if (movesTheClock) {
        Advance(std::max(millis, 1));
    } else {
        std::this_thread::yield();
    }
}

}  // namespace kabbit::platform
