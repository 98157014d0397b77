#pragma once

#include <string_view>

#include "Fwd.h"

/// The host's notification service, with the game's icons and importance filled in. UI thread only.
namespace kabbit::LocalPushNotification {

void RegisterChannel(std::string_view cannelId, std::string_view title, std::string_view description);

/// Schedules a notification `elapsedTime` seconds from now.
void SetAndroidNotification(std::string_view title, std::string_view message, int badgeCount, int elapsedTime,
                            std::string_view cannelId);
inline constexpr auto AddSchedule = SetAndroidNotification;

/// Cancels the scheduled notifications and removes those already shown.
void AllClear();

}  // namespace kabbit::LocalPushNotification
