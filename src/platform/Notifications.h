#pragma once

#include <cstdint>
#include <string>

namespace kabbit::platform {

enum class Importance { Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int badge = 0;
    std::int64_t fireAtMillis = 0;  ///< On `Clock::WallMillis`.
};

/// Messages for the player while the game is closed.
class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void RegisterChannel(NotificationChannel channel) = 0;
    virtual void Schedule(LocalNotification notification) = 0;
    /// Cancels the scheduled notifications and removes those already shown.
    virtual void CancelAll() = 0;
};

}  // namespace kabbit::platform
