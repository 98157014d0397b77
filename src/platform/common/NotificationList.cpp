/*
 * Keeps channels and notifications in memory, with at most one channel for an id, and writes a log
 * line for each notification scheduled.
 */
#include "platform/common/NotificationList.h"

#include "platform/Clock.h"
#include "platform/Host.h"

namespace kabbit::platform {

void NotificationList::RegisterChannel(NotificationChannel channel) {
    std::erase_if(channels_, [&](const NotificationChannel& known) { return known.id == channel.id; });
    channels_.push_back(std::move(channel));
}

void NotificationList::Schedule(LocalNotification notification) {
    Host& host = CurrentHost();
    // Adding 500 rounds to the nearest second: 1,600 ms ahead becomes 2,100 / 1000 = 2.
    const auto seconds = (notification.fireAtMillis - host.GetClock().WallMillis() + 500) / 1000;
    host.Log("notification in " + std::to_string(seconds) + " s: " + notification.title + ": " + notification.text);
    scheduled_.push_back(std::move(notification));
}

}  // namespace kabbit::platform
