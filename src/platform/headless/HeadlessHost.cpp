/*
 * Runs the game frame by frame on a virtual clock. `RunFrame` moves time, updates, lets the
 * workers finish unless they run freely, draws, and last carries out a quit. `Step` and
 * `StepAndCapture` differ only in the drawing they pass to it. The log and the errors share one
 * mutex.
 */
#include "platform/headless/HeadlessHost.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/Scheduler.h"
#include "platform/common/GlPainter.h"
#include "platform/common/GlWindow.h"

namespace kabbit::platform {

// Members are built in order and destroyed in reverse, so the window exists before the painter and
// outlives it.
struct HeadlessHost::Canvas {
    Canvas(int width, int height)
        : width(width), height(height), window(GlWindow::Kind::Offscreen, "", width, height) {}

    int width, height;
    GlWindow window;
    GlPainter painter;
};

HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : HostBase(options,
               std::make_unique<Scheduler>(options.freeWorkers ? Scheduler::Mode::Free : Scheduler::Mode::Lockstep)),
      seed_(options.seed),
      freeWorkers_(options.freeWorkers),
      echoLog_(options.echoLog),
      audio_(HostBase::GetAssets(), clock_, [this](const SilentSource& source) {
          sounds_.push_back({source.ClipName(), source.Volume(), source.Loops()});
      }) {}

HeadlessHost::~HeadlessHost() {
    // Done here and not left to the base class, because by then the clock, the audio and the log
    // would be gone.
    Shutdown();
}

void HeadlessHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame([this] { Draw(); });
}

Bitmap HeadlessHost::StepAndCapture() {
    // Stays blank when the frame doesn't draw, as in a pause or after a failure.
    Bitmap frame = Bitmap::Blank(GetRenderer().ScreenWidth(), GetRenderer().ScreenHeight());
    RunFrame([&] { frame = Capture([this] { Draw(); }); });
    return frame;
}

Bitmap HeadlessHost::Capture(const std::function<void()>& draw) {
    ScreenRenderer& renderer = GetRenderer();
    if (!canvas_ || canvas_->width != renderer.ScreenWidth() || canvas_->height != renderer.ScreenHeight()) {
        // Assigning alone would build the new window while the old one still exists.
        canvas_.reset();
        canvas_ = std::make_unique<Canvas>(renderer.ScreenWidth(), renderer.ScreenHeight());
    }
    renderer.Paint(canvas_->painter, draw);
    return canvas_->painter.ReadPixels();
}

int HeadlessHost::DrawCalls() const {
    return canvas_ ? canvas_->painter.DrawCalls() : 0;
}

void HeadlessHost::SettleWorkers() {
    GetScheduler().Settle([this] {
        // An application that is about to quit may no longer serve its workers, so only the shutdown can end them.
        if (!IsQuitRequested()) LateUpdate();
        return !IsRunning() || !IsQuitRequested();
    });
}

void HeadlessHost::RunFrame(const std::function<void()>& draw) {
    // Time moves 30 ms, or further if the next update is due later: with the clock at 1000, an
    // update due at 1050 moves it 50 ms, one due at 1010 still 30.
    clock_.Advance(std::max<std::int64_t>(FRAME_MILLIS, NextUpdateDue() - clock_.MonotonicMillis()));
    if (!IsPaused() && !(IsRunning() && IsQuitRequested())) {
        Update();
        LateUpdate();
        if (!freeWorkers_) SettleWorkers();
        if (!Failure()) draw();
    }
    // Tested again because the update itself may have asked to quit. It stands outside the pause
    // test, so a quit also goes through during a pause.
    if (IsRunning() && IsQuitRequested()) Shutdown();
}

std::vector<std::string> HeadlessHost::LogLines() const {
    const std::lock_guard lock(logMutex_);
    return log_;
}

bool HeadlessHost::HasLogged(std::string_view text) const {
    const std::lock_guard lock(logMutex_);
    return std::any_of(log_.begin(), log_.end(), [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> HeadlessHost::TakeErrors() {
    const std::lock_guard lock(logMutex_);
    return std::exchange(errors_, {});
}

std::vector<PlayedSound> HeadlessHost::TakeSounds() {
    return std::exchange(sounds_, {});
}

void HeadlessHost::Log(std::string_view line) {
    const std::lock_guard lock(logMutex_);
    log_.emplace_back(line);
    // Prints the stored copy, since a `string_view` need not end in a null character.
    if (echoLog_) std::fprintf(stderr, "%s\n", log_.back().c_str());
}

void HeadlessHost::ReportError(std::string_view message) {
    // `Log` takes the same mutex, which can't be locked twice by one thread, so it must finish
    // before the lock below.
    Log("error in " + std::string(message));
    const std::lock_guard lock(logMutex_);
    errors_.emplace_back(message);
}

}  // namespace kabbit::platform
