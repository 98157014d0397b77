#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/headless/HeadlessHost.h"

namespace kabbit::playtest {

struct DriverOptions : platform::HeadlessOptions {
    /// Starts from the bundle beside the executable. The save folder has to be given.
    DriverOptions() { bundleFolder = platform::DefaultBundleFolder(); }

    /// The display language, whatever the save says. Without it the game chooses as it does for a player.
    std::optional<platform::SystemLanguage> language;
};

/// A text as it is shown, and its centre.
struct ScreenText {
    std::string text;
    float x = 0;
    float y = 0;
};

/// Plays the whole real game on the headless host. Positions are game pixels and durations are frames.
///
/// Every action throws `std::runtime_error` once the game has failed or quit. Errors that the game survives are
/// collected for `TakeErrors`.
class Driver {
public:
    static constexpr int DEFAULT_PATIENCE = 1000;

    /// Starts the game and runs its first frame, by the end of which everything is loaded and the notice shows.
    explicit Driver(const DriverOptions& options);

    platform::HeadlessHost& Host() { return host_; }

    void Wait(int frames = 1);
    /// Runs frames until `done` holds. False when it still doesn't after `patience` frames.
    bool WaitUntil(const std::function<bool()>& done, int patience = DEFAULT_PATIENCE);
    bool WaitFor(std::string_view screen, int patience = DEFAULT_PATIENCE);

    // The steps of a gesture, one frame each.
    void Press(float x, float y);
    void MoveTo(float x, float y);
    void Release();

    // Whole gestures. Each ends with a frame at rest, in which the game acts on it.
    void Tap(float x, float y) { Hold(x, y, 1); }
    void Hold(float x, float y, int frames);
    void Drag(float fromX, float fromY, float toX, float toY, int frames);
    void Key(platform::Key key);

    /// Moves the wall clock, back as well, without running a frame.
    void Clock(std::int64_t seconds);
    /// Runs one frame through the real renderer.
    platform::Bitmap Capture();
    void Shot(const std::string& pngPath) { Capture().SavePng(pngPath); }

    /// Runs one frame and gives its texts in drawing order, without those that are scrolled or slid out of view.
    std::vector<ScreenText> Texts();
    /// The topmost text of the next frame that reads as the Japanese `source` does in the current language.
    std::optional<ScreenText> FindText(std::string_view source);
    /// Waits for that text to show and taps it. Throws when it doesn't come.
    void TapText(std::string_view source, int taps = 1);

    /// Quits as closing the window does, unless the game has ended already.
    void Quit() { host_.Shutdown(); }
    /// Quits and starts again on the same saves and clock.
    void Restart();
    /// From the notice to the title, with its start button showing.
    void SkipToTitle();
    /// From the notice or the title through the start button. The main menu may open other screens over itself.
    void StartGame();

    /// The top screen: "boot", "title", "battle", "debug", or a `SubForm::TypeName`. "closed" once the game has ended.
    std::string Screen() const;
    std::vector<std::string> TakeErrors() { return host_.TakeErrors(); }

private:
    void Launch();
    float Scale();
    void Aim(float x, float y);
    void Rest();
    void RequireRunning() const;
    void ThrowOnFailure() const;

    platform::HeadlessHost host_;
    std::optional<platform::SystemLanguage> language_;
    /// In screen pixels.
    float pointerX_ = 0;
    float pointerY_ = 0;
};

}  // namespace kabbit::playtest
