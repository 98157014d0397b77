#pragma once

#include "platform/Clock.h"

namespace kabbit::platform {

class SystemClock : public Clock {
public:
    std::int64_t WallMillis() const override;
    std::int64_t MonotonicMillis() const override;
    LocalTime LocalNow() const override;
    void Sleep(int millis) override;

    /// Returns as `MonotonicMillis` reaches `millis`, and never before.
    void SleepUntil(std::int64_t millis) const;
};

}  // namespace kabbit::platform
