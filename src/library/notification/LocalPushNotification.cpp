/*
 * Hands channels, scheduled notifications and cancelling over to the host's notification service.
 * A notification names its channel by id, so the channel should be registered first under the same
 * id.
 */
#include "library/notification/LocalPushNotification.h"

#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/Notifications.h"

namespace kabbit::LocalPushNotification {

void RegisterChannel(std::string_view cannelId, std::string_view title, std::string_view description) {
    platform::CurrentHost().GetNotifications().RegisterChannel({
        .id = std::string(cannelId),
        .name = std::string(title),
        .description = std::string(description),
        .importance = platform::Importance::High,
    });
}

void SetAndroidNotification(std::string_view title, std::string_view message, int badgeCount, int elapsedTime,
                            std::string_view cannelId) {
    platform::Host& host = platform::CurrentHost();
    // `elapsedTime` counts seconds from now: 90 fires 90,000 ms after the current wall time. It is
    // widened before multiplying, since an int would overflow from about 25 days on.
    host.GetNotifications().Schedule({
        .channelId = std::string(cannelId),
        .title = std::string(title),
        .text = std::string(message),
        .smallIcon = "icon_0",
        .largeIcon = "icon_1",
        .badge = badgeCount,
        .fireAtMillis = host.GetClock().WallMillis() + std::int64_t{elapsedTime} * 1000,
    });
}

void AllClear() {
    platform::CurrentHost().GetNotifications().CancelAll();
}

}  // namespace kabbit::LocalPushNotification
