/*
 * Runs the game in an SDL window. Run launches the application and then repeats three steps until
 * something asks to quit: wait, handle events, make a frame. Window events set focus and pause,
 * and a paused game goes on handling events but neither updates nor draws. A failure is shown once
 * the loop has ended and decides the exit status.
 */
#include "platform/desktop/DesktopHost.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <SDL.h>

#include "platform/Scheduler.h"
#include "platform/common/Bitmap.h"
#include "platform/common/Owned.h"
#include "platform/common/SilentAudio.h"
#include "platform/desktop/OpenAlAudio.h"

namespace kabbit::platform {
namespace {

/// Keeps an application that sets no pace under 60 frames a second.
constexpr int MIN_FRAME_MILLIS = 17;
// Looks for events at most ten times a second while paused, which spares the processor.
constexpr int PAUSED_POLL_MILLIS = 100;

}  // namespace

DesktopHost::DesktopHost(const HostOptions& options)
    : HostBase(options, std::make_unique<Scheduler>(Scheduler::Mode::Free)),
      window_(GlWindow::Kind::OnScreen, options.settings.productName, options.width, options.height),
      input_(window_.Handle(), Events()),
      audio_(OpenAlAudio::OpenDefault(GetAssets())) {
    if (!audio_) {
        DesktopHost::Log("no sound device; playing without sound");
        audio_ = std::make_unique<SilentAudio>(GetAssets(), clock_);
    }
    SetIcon();
    SDL_DisableScreenSaver();
    // The game has no text fields, and an input method would swallow its keys.
    SDL_StopTextInput();
    // Asks for swaps in step with the display. Where that isn't granted, the minimum frame time in
    // Run still limits the rate.
    SDL_GL_SetSwapInterval(1);
    FitRendererToWindow();
}

DesktopHost::~DesktopHost() {
    // Called here because the clock, window and audio are gone by the time the base destructor
    // runs. Run may have called it already, so a second call must be harmless.
    Shutdown();
}

int DesktopHost::Run(std::unique_ptr<Application> application) {
    Launch(std::move(application));
    std::int64_t frameStart = 0;
    while (!IsQuitRequested()) {
        // Sleeps until the later of the two times: with an update due at 1,010 ms and a last frame
        // begun at 1,000 ms, that is 1,017 ms.
        clock_.SleepUntil(std::max(NextUpdateDue(), frameStart + (IsPaused() ? PAUSED_POLL_MILLIS : MIN_FRAME_MILLIS)));
        frameStart = clock_.MonotonicMillis();
        HandleEvents();
        // Asked again because the events just handled may have paused the game or ended it.
        if (!IsPaused() && !IsQuitRequested()) RunFrame();
    }
    Shutdown();

    const auto failure = Failure();
    if (failure) ShowFailure(*failure);
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}

void DesktopHost::Log(std::string_view line) {
    // A string_view need not end in a null character, so the length is passed as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void DesktopHost::OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log("cannot open " + url + ": " + SDL_GetError());
}

void DesktopHost::SetIcon() {
    auto picture = Bitmap::Decode(GetAssets().Load("icon").value_or(Bytes()));
    if (!picture) return;
    // The surface borrows the pixels of the decoded picture, so the picture must outlive it.
    const Owned<SDL_Surface, SDL_FreeSurface> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(picture->rgba.data(), picture->width, picture->height, 32,
                                           picture->width * Bitmap::BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32));
    if (icon) SDL_SetWindowIcon(window_.Handle(), icon.get());
}

void DesktopHost::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // SDL turns SIGINT and SIGTERM into this event too.
        if (event.type == SDL_QUIT) Quit();
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
        input_.Handle(event);
    }
}

void DesktopHost::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(false); break;
    default: break;
    }
}

void DesktopHost::FitRendererToWindow() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.Handle(), &width, &height);
    // The drawable size is in pixels and can differ from the window's size on a dense display.
    // Neither side goes below 1, even if SDL reports 0.
    GetRenderer().Resize(std::max(width, 1), std::max(height, 1));
}

void DesktopHost::RunFrame() {
    // Done every frame, so resizing needs no event of its own.
    FitRendererToWindow();
    Update();
    LateUpdate();
    // The updates may have asked to quit, and then nothing more is drawn.
    if (IsQuitRequested()) return;
    GetRenderer().Paint(painter_, [this] { Draw(); });
    SDL_GL_SwapWindow(window_.Handle());
}

void DesktopHost::ShowFailure(const std::string& message) {
    Log("kabbit: " + message);
    // The box waits for a click, which can't come where there is nothing to see.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") return;
    // The loop no longer runs, so the window would only stand frozen behind the box.
    SDL_HideWindow(window_.Handle());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, GetSettings().productName.c_str(), message.c_str(), nullptr);
}

}  // namespace kabbit::platform
