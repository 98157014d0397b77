/*
 * Keeps the channel's details and passes timed messages to the host's notification service. Init
 * must come before SendText, which sends the stored channel id with each message.
 */
#include "library/notification/Notification.h"

#include "library/notification/LocalPushNotification.h"
#include "library/util/Teardown.h"

namespace kabbit::library::notification {

Notification& Notification::GetInstance() {
    static PerRun<Notification> instance;
    return instance.Get();
}

void Notification::Init(std::string_view cannelId, std::string_view title, std::string_view description) {
    cannelId_ = cannelId;
    title_ = title;
    description_ = description;
    LocalPushNotification::RegisterChannel(cannelId_, title_, description_);
}

void Notification::SendText(int sec, std::string_view title, std::string_view text) {
    LocalPushNotification::AddSchedule(title, text, 0, sec, cannelId_);
}

void Notification::DoNotify() {
    // Clearing after `notifyEvent` would cancel what it has just scheduled. An empty `notifyEvent`
    // is skipped, since calling one throws.
    LocalPushNotification::AllClear();
    if (notifyEvent) notifyEvent();
}

}  // namespace kabbit::library::notification
