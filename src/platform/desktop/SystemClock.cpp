/*
 * Reads the system's clocks: the wall clock gives dates and may jump when it is set, while the
 * steady clock only moves forward and suits measuring and waiting.
 */
#include "platform/desktop/SystemClock.h"

#include <chrono>
#include <thread>

#include "platform/common/CalendarTime.h"

namespace kabbit::platform {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

std::int64_t SystemClock::WallMillis() const {
    return duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::MonotonicMillis() const {
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

LocalTime SystemClock::LocalNow() const {
    return CalendarTime(WallMillis(), localtime_r);
}

void SystemClock::Sleep(int millis) {
    if (millis > 0) {
        std::this_thread::sleep_for(milliseconds(millis));
    } else {
        // With no time to wait, the thread still offers its turn to others.
        std::this_thread::yield();
    }
}

void SystemClock::SleepUntil(std::int64_t millis) const {
    // `millis` must count from the steady clock's epoch, as `MonotonicMillis` does; a wall time
    // would be wrong here.
    std::this_thread::sleep_until(steady_clock::time_point(milliseconds(millis)));
}

}  // namespace kabbit::platform
