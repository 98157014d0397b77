#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Fwd.h"

namespace kabbit::library::notification {

/// Tells the player about timers that end while the game is closed. UI thread only.
class Notification {
public:
    using NotifyEvent = std::function<void()>;

    static Notification& GetInstance();

    /// Registers the channel that every notification is sent on.
    void Init(std::string_view cannelId, std::string_view title, std::string_view description);

    /// Schedules a notification `sec` seconds from now.
    void SendText(int sec, std::string_view title, std::string_view text);

    /// Nothing is shown while the game is in front.
    void ShowNotify(int /*sec*/, std::string_view /*text*/) {}

    /// Cancels everything, then lets `notifyEvent` schedule a fresh set. Runs when the game pauses or quits.
    void DoNotify();

    NotifyEvent notifyEvent;

private:
    std::string cannelId_;
    std::string title_;
    std::string description_;
};

}  // namespace kabbit::library::notification
