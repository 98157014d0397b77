#pragma once

#include <cstdint>

namespace kabbit::platform {

struct LocalTime {
    int year = 0;
    int month = 0;  ///< 1 to 12.
    int day = 0;    ///< 1 to 31.
    int hour = 0, minute = 0, second = 0;
};

/// Safe on any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since 1970-01-01 00:00 UTC. The player can set this clock back.
    virtual std::int64_t WallMillis() const = 0;
    /// Never goes back, and starts well above 0.
    virtual std::int64_t MonotonicMillis() const = 0;
    virtual LocalTime LocalNow() const = 0;
    /// 0 only gives up the time slice. A virtual clock advances instead, by 1 at least, so waiting for it ends.
    virtual void Sleep(int millis) = 0;
};

}  // namespace kabbit::platform
