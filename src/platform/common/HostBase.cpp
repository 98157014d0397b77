/*
 * Runs an application from launch to shutdown and passes each frame's steps on to it. Input goes
 * from the event queue to the advertisements first and then to the game. After the start,
 * exceptions from the application are reported and the host goes on, whereas one thrown by
 * `OnStart` is recorded as a failure and requests a quit.
 */
#include "platform/common/HostBase.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

namespace kabbit::platform {
namespace {

bool IsWebLink(std::string_view url) {
    // Unsigned, so that the bytes of non-ASCII characters don't count as negative and thus as
    // control characters.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::none_of(url.begin(), url.end(), isControl);
}

}  // namespace

HostBase::HostBase(const HostOptions& options, std::unique_ptr<Scheduler> scheduler)
    : settings_(options.settings),
      assets_(options.bundleFolder),
      files_(options.dataFolder),
      http_(options.http),
      renderer_(assets_),
      ads_(renderer_, renderer_.SystemTypeface(), settings_.language),
      scheduler_(std::move(scheduler)) {
    renderer_.Resize(options.width, options.height);
}

HostBase::~HostBase() = default;

void HostBase::Launch(std::unique_ptr<Application> application) {
    if (IsRunning()) throw std::logic_error("an application is already running");
    // Stored before it starts, so an application that fails to start still goes through
    // `Shutdown`.
    application_ = std::move(application);
    paused_ = false;
    quitRequested_ = false;
    failure_.reset();
    try {
        application_->OnStart();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void HostBase::Shutdown() {
    if (application_) Guarded("quit", [this] { application_->OnQuit(); });
    // Cancelling comes before the join, so that workers don't hold it up with requests.
    // `OnDestroy` comes after it, when no worker can still be using the application.
    http_.SetCancelled(true);
    scheduler_->JoinAll();
    ads_.Reset();
    if (application_) Guarded("destroy", [this] { application_->OnDestroy(); });
    application_.reset();

    for (int i = 0; i < Audio::SOURCE_COUNT; ++i) GetAudio().Source(i).SetClip(nullptr);
    events_ = {};
    input_ = {};
    // Lets the next application make requests again.
    http_.SetCancelled(false);
}

std::optional<std::string> HostBase::Failure() const {
    const std::lock_guard lock(failureMutex_);
    return failure_;
}

void HostBase::Fail(std::string_view message) {
    const std::lock_guard lock(failureMutex_);
    // The first failure is kept, as later ones may only follow from it.
    if (!failure_) failure_ = message;
    Quit();
}

void HostBase::SetFocused(bool focused) {
    if (application_) Guarded("focus", [&] { application_->OnFocus(focused); });
}

void HostBase::SetPaused(bool paused) {
    // Repeating the current value doesn't notify the application.
    if (std::exchange(paused_, paused) == paused) return;
    if (application_) Guarded("pause", [&] { application_->OnPause(paused); });
}

void HostBase::OpenUrl(std::string_view url) {
    if (IsWebLink(url)) {
        OpenInBrowser(std::string(url));
    } else {
        Log("not a web link, so not opened: " + std::string(url));
    }
}

void HostBase::Update() {
    const Input& input = events_.Advance();
    Guarded("advertisement", [&] { ads_.Update(input, GetClock().MonotonicMillis()); });
    // While an advertisement holds the input, the game sees nothing held or pressed.
    input_ = ads_.HoldsInput() ? Input{} : input;
    if (application_) Guarded("update", [this] { application_->OnUpdate(); });
}

void HostBase::LateUpdate() {
    if (application_) Guarded("late update", [this] { application_->OnLateUpdate(); });
}

void HostBase::Draw() {
    if (application_) Guarded("draw", [this] { application_->OnDraw(); });
    // Drawn last, so it covers the game.
    Guarded("advertisement", [this] { ads_.Draw(); });
}

void HostBase::Guarded(const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportError(std::string(what) + ": " + error.what());
    }
}

}  // namespace kabbit::platform
