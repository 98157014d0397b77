#pragma once

#include <vector>

#include "platform/Notifications.h"

namespace kabbit::platform {

/// Logs notifications and keeps them. None is ever shown: nothing of the game stays behind once it has quit.
class NotificationList : public Notifications {
public:
    void RegisterChannel(NotificationChannel channel) override;
    void Schedule(LocalNotification notification) override;
    void CancelAll() override { scheduled_.clear(); }

    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }

private:
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
};

}  // namespace kabbit::platform
