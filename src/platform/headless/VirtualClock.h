#pragma once

#include <atomic>

#include "platform/Clock.h"

namespace kabbit::platform {

/// A clock that moves only when told to. Its local time is UTC, so runs agree between machines.
class VirtualClock : public Clock {
public:
    /// 2025-01-15 12:00:00 UTC.
    static constexpr std::int64_t START_WALL_MILLIS = 1'736'942'400'000;

    /// The calling thread becomes the one whose sleeps move the clock.
    VirtualClock();

    /// Lets time pass, on both clocks.
    void Advance(std::int64_t millis) { elapsed_ += millis; }
    /// Sets the wall clock, as the player might. The monotonic clock doesn't notice.
    void SetWallMillis(std::int64_t millis) { wallOffset_ = millis - elapsed_; }

    std::int64_t WallMillis() const override { return wallOffset_ + elapsed_; }
    std::int64_t MonotonicMillis() const override { return START_MONOTONIC_MILLIS + elapsed_; }
    LocalTime LocalNow() const override;
    void Sleep(int millis) override;

private:
    static constexpr std::int64_t START_MONOTONIC_MILLIS = 1'000'000;

    std::atomic<std::int64_t> elapsed_ = 0;
    std::atomic<std::int64_t> wallOffset_ = START_WALL_MILLIS;
};

}  // namespace kabbit::platform
