#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/Application.h"
#include "platform/Host.h"
#include "platform/common/AdCards.h"
#include "platform/common/BundleAssets.h"
#include "platform/common/CurlHttpClient.h"
#include "platform/common/DiskFiles.h"
#include "platform/common/InputQueue.h"
#include "platform/common/NotificationList.h"
#include "platform/common/ScreenRenderer.h"

namespace kabbit::platform {

struct HostOptions {
    Settings settings;
    std::string bundleFolder;
    std::string dataFolder;
    int width = 1280;
    int height = 720;
    HttpOptions http;
};

/// What the desktop and the headless host share: the application's life from launch to shutdown, and the services that
/// are the same in both.
class HostBase : public Host {
public:
    ~HostBase() override;

    /// Starts an application. The one before must have been shut down.
    void Launch(std::unique_ptr<Application> application);
    /// Ends the application through the normal quit path and waits for every worker. A derived destructor must call it.
    void Shutdown();
    bool IsRunning() const { return application_ != nullptr; }
    bool IsQuitRequested() const { return quitRequested_; }
    /// The first message given to `Fail` since the launch.
    std::optional<std::string> Failure() const;

    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    /// Where input events go. The game sees them from the next frame on.
    InputQueue& Events() { return events_; }
    bool IsShowingAd() const { return ads_.IsShowing(); }

    const Settings& GetSettings() const override { return settings_; }
    Ads& GetAds() override { return ads_; }
    BundleAssets& GetAssets() override { return assets_; }
    Files& GetFiles() override { return files_; }
    HttpClient& GetHttp() override { return http_; }
    const Input& GetInput() const override { return input_; }
    NotificationList& GetNotifications() override { return notifications_; }
    ScreenRenderer& GetRenderer() override { return renderer_; }
    Scheduler& GetScheduler() override { return *scheduler_; }
    void OpenUrl(std::string_view url) override;
    void Quit() override { quitRequested_ = true; }
    void Fail(std::string_view message) override;

protected:
    HostBase(const HostOptions& options, std::unique_ptr<Scheduler> scheduler);

    /// Gets only links that `OpenUrl` has passed.
    virtual void OpenInBrowser(const std::string& url) = 0;

    std::int64_t NextUpdateDue() const { return application_ ? application_->NextUpdateDue() : 0; }
    // The three steps of a frame. Whatever they throw is reported, and the next step still runs.
    void Update();
    void LateUpdate();
    void Draw();

private:
    void Guarded(const char* what, const std::function<void()>& call);

    Settings settings_;
    BundleAssets assets_;
    DiskFiles files_;
    CurlHttpClient http_;
    NotificationList notifications_;
    ScreenRenderer renderer_;
    AdCards ads_;
    InputQueue events_;
    Input input_;
    std::unique_ptr<Scheduler> scheduler_;

    std::unique_ptr<Application> application_;
    bool paused_ = false;
    std::atomic<bool> quitRequested_ = false;
    mutable std::mutex failureMutex_;
    std::optional<std::string> failure_;
};

}  // namespace kabbit::platform
