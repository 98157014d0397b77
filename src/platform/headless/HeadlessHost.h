#pragma once

#include <vector>

#include "platform/common/Bitmap.h"
#include "platform/common/HostBase.h"
#include "platform/common/SilentAudio.h"
#include "platform/headless/VirtualClock.h"

namespace kabbit::platform {

struct HeadlessOptions : HostOptions {
    HeadlessOptions() : HostOptions{.width = 960, .height = 540} {}

    std::uint64_t seed = 1;
    /// Lets workers run beside the frames, as on the desktop. Runs then no longer repeat exactly.
    bool freeWorkers = false;
    /// Copies the log to stderr.
    bool echoLog = false;
};

struct PlayedSound {
    std::string name;  ///< The clip's base name.
    float volume = 1;
    bool loop = false;
};

/// A host without a window, a sound card or real time, for tests and tools. It keeps what the game logs, plays and
/// opens. Workers run to their end between a frame's update and its drawing, so a run repeats exactly for its seed.
class HeadlessHost : public HostBase {
public:
    static constexpr int FRAME_MILLIS = 30;
    using HttpHandler = std::function<std::string(const std::string& url, const std::optional<FormField>& field)>;

    explicit HeadlessHost(const HeadlessOptions& options);
    ~HeadlessHost() override;

    /// Runs frames, drawing hook included, but makes no pixels. A quit the application asks for is carried out at the
    /// end of its frame. While paused, only time passes.
    void Step(int frames = 1);
    /// Runs one frame through the real renderer.
    Bitmap StepAndCapture();
    /// The pixels of whatever `draw` gives the renderer, on black.
    Bitmap Capture(const std::function<void()>& draw);
    /// The GL draw calls that the last capture took.
    int DrawCalls() const;
    /// Runs every worker to its end without a frame.
    void SettleWorkers();

    /// Answers posts in place of the network, on the posting worker. Set it while no worker runs.
    void SetHttpHandler(HttpHandler handler) { cannedHttp_.handler = std::move(handler); }

    std::vector<std::string> LogLines() const;
    /// Whether any line of the log contains `text`.
    bool HasLogged(std::string_view text) const;
    /// The errors reported since the last call.
    std::vector<std::string> TakeErrors();
    /// The clips started since the last call.
    std::vector<PlayedSound> TakeSounds();
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

    SilentAudio& GetAudio() override { return audio_; }
    VirtualClock& GetClock() override { return clock_; }
    HttpClient& GetHttp() override { return cannedHttp_.handler ? cannedHttp_ : HostBase::GetHttp(); }
    std::uint64_t RandomSeed() const override { return seed_; }
    void Log(std::string_view line) override;
    void ReportError(std::string_view message) override;

private:
    struct Canvas;
    struct CannedHttp : HttpClient {
        std::string Post(const std::string& url, const std::optional<FormField>& field) override {
            return handler(url, field);
        }
        HttpHandler handler;
    };

    void OpenInBrowser(const std::string& url) override { openedUrls_.push_back(url); }
    void RunFrame(const std::function<void()>& draw);

    std::uint64_t seed_;
    bool freeWorkers_;
    bool echoLog_;
    VirtualClock clock_;
    SilentAudio audio_;
    CannedHttp cannedHttp_;
    /// Made for the first capture.
    std::unique_ptr<Canvas> canvas_;

    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
    std::vector<std::string> errors_;
    std::vector<PlayedSound> sounds_;
    std::vector<std::string> openedUrls_;
};

}  // namespace kabbit::platform
