#pragma once

#include "platform/common/GlPainter.h"
#include "platform/common/GlWindow.h"
#include "platform/common/HostBase.h"
#include "platform/desktop/SdlInput.h"
#include "platform/desktop/SystemClock.h"

namespace kabbit::platform {

/// The host that players use: a window, a sound card and real time.
class DesktopHost : public HostBase {
public:
    /// Opens the window. Throws `std::runtime_error` when the fonts, a display or OpenGL are missing.
    explicit DesktopHost(const HostOptions& options);
    ~DesktopHost() override;

    /// Runs the application until it quits, the window is closed, or SIGINT or SIGTERM arrives. Returns the exit
    /// status.
    int Run(std::unique_ptr<Application> application);

    Audio& GetAudio() override { return *audio_; }
    Clock& GetClock() override { return clock_; }
    std::uint64_t RandomSeed() const override { return clock_.WallMillis(); }
    void Log(std::string_view line) override;
    void ReportError(std::string_view message) override { Log("error in " + std::string(message)); }

private:
    void OpenInBrowser(const std::string& url) override;
    void SetIcon();
    void HandleEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void FitRendererToWindow();
    void RunFrame();
    void ShowFailure(const std::string& message);

    SystemClock clock_;
    GlWindow window_;
    GlPainter painter_;
    SdlInput input_;
    std::unique_ptr<Audio> audio_;
};

}  // namespace kabbit::platform
