#pragma once

#include <ctime>

#include "platform/Clock.h"

namespace kabbit::platform {

/// Splits a wall-clock time into date and time of day with `localtime_r` or `gmtime_r`.
inline LocalTime CalendarTime(std::int64_t wallMillis, std::tm* (*split)(const std::time_t*, std::tm*)) {
    const std::time_t seconds = wallMillis / 1000;
    std::tm parts{};
    split(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

}  // namespace kabbit::platform
