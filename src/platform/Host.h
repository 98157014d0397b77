#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// What the game asks of the machine it runs on. Each service has its own header next to this one.
namespace kabbit::platform {

class Ads;
class Assets;
class Audio;
class Clock;
class Files;
class HttpClient;
class Notifications;
class Renderer;
class Scheduler;
struct Input;

enum class SystemLanguage { English, Japanese, TraditionalChinese };

/// Values that belong to a deployment, not to the game's rules.
struct Settings {
    std::string productName = "Kabbit Guard";
    std::string appId = "games.kabbit.guard";
    /// The ranking server's HTTPS root, ending in a slash. While it is empty, every request fails at once.
    std::string rankingUrl;
    /// An empty ad-unit id fails to load.
    std::string interstitialAdId;
    std::string rewardedAdId = "kabbit-rewarded";
    SystemLanguage language = SystemLanguage::English;
    /// True on a phone, where a finger hides what it points at.
    bool touchScreen = false;
};

/// The running host. Services are for the UI thread unless they say otherwise; the calls here are for any thread.
class Host {
public:
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    virtual const Settings& GetSettings() const = 0;
    virtual Ads& GetAds() = 0;
    virtual Assets& GetAssets() = 0;
    virtual Audio& GetAudio() = 0;
    virtual Clock& GetClock() = 0;
    virtual Files& GetFiles() = 0;
    virtual HttpClient& GetHttp() = 0;
    virtual const Input& GetInput() const = 0;
    virtual Notifications& GetNotifications() = 0;
    virtual Renderer& GetRenderer() = 0;
    virtual Scheduler& GetScheduler() = 0;

    /// The seed for the game's random generator: from the clock in play, a given one in a headless run.
    virtual std::uint64_t RandomSeed() const = 0;
    virtual void Log(std::string_view line) = 0;
    /// Logs an error that nothing in the game handled. A play test fails on these.
    virtual void ReportError(std::string_view message) = 0;
    /// Opens an http or https link in the browser. Anything else is logged and refused.
    virtual void OpenUrl(std::string_view url) = 0;
    /// Ends the game once the current frame is over.
    virtual void Quit() = 0;
    /// Like `Quit`, but shows the message to the player and ends with a failure status.
    virtual void Fail(std::string_view message) = 0;

protected:
    /// A host is the current one for as long as it lives, and there is at most one.
    Host();
};

/// Throws `std::logic_error` when there is no host.
Host& CurrentHost();
bool HasHost();

}  // namespace kabbit::platform
