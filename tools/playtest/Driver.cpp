/*
 * Turns calls in game pixels into input events and frames of the headless host, and reads the
 * outcome from the top form and from the labels being drawn. The input steps post an event and
 * then run a frame, so that the game can act on it. Wait, Capture and Texts throw before stepping
 * if the game has ended, and afterwards if it failed. Aim remembers the pointer in screen pixels,
 * which lets Release let go wherever the last Press or MoveTo went.
 */
#include "playtest/Driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ext/util/Lib.h"
#include "form/BootForm.h"
#include "form/FormManager.h"
#include "form/GameForm.h"
#include "form/SubForm.h"
#include "library/util/Language.h"
#include "main/AppData.h"
#include "main/Main.h"
#include "save/SystemData.h"

namespace kabbit::playtest {
namespace {

// The area that Scale fits whole into the screen, and that Aim and Texts take to be centred there.
constexpr float GAME_WIDTH = 320;
constexpr float GAME_HEIGHT = 180;

// Waited out after the title comes up, so that the start button has time to show.
constexpr int START_BUTTON_FRAMES = 60;
constexpr float START_BUTTON_X = 160;
constexpr float START_BUTTON_Y = 130;

platform::HeadlessOptions HostOptionsOf(const DriverOptions& options) {
    // Runs while host_ is being initialised, so an empty folder is refused before there is a host.
    if (options.dataFolder.empty()) throw std::invalid_argument("a play test needs a save folder");
    // Copies only the HeadlessOptions part. The language is a member of DriverOptions and has to
    // be carried over by hand.
    platform::HeadlessOptions host = options;
    host.settings.language = options.language.value_or(options.settings.language);
    return host;
}

int LanguageNumber(platform::SystemLanguage language) {
    if (language == platform::SystemLanguage::Japanese) return Language::JAPANESE;
    return language == platform::SystemLanguage::English ? Language::ENGLISH : Language::ZH_TW;
}

/// An outline or a shadow is the same text again, drawn just before and slightly aside.
bool IsOutlineOf(const ScreenText& before, const ScreenText& text) {
    // In game pixels: a copy set off by 1 and 1 is 1.4 away and counts as an outline, one at 3 or
    // more is a text of its own.
    return before.text == text.text && std::hypot(before.x - text.x, before.y - text.y) < 3;
}

}  // namespace

Driver::Driver(const DriverOptions& options) : host_(HostOptionsOf(options)), language_(options.language) {
    Launch();
}

void Driver::Wait(int frames) {
    RequireRunning();
    // Ends early when the game quits on the way. That isn't an error yet, but the next call that
    // needs a running game throws.
    for (int i = 0; i < frames && host_.IsRunning(); ++i) host_.Step();
    ThrowOnFailure();
}

bool Driver::WaitUntil(const std::function<bool()>& done, int patience) {
    // Asks once more than it runs frames: a patience of 2 means three questions and two frames,
    // and 0 means a single question.
    for (; !done(); --patience) {
        if (patience <= 0) return false;
        Wait();
    }
    return true;
}

bool Driver::WaitFor(std::string_view screen, int patience) {
    return WaitUntil([&] { return Screen() == screen; }, patience);
}

void Driver::Press(float x, float y) {
    Aim(x, y);
    host_.Events().SetMouseButton(pointerX_, pointerY_, true);
    Wait();
}

void Driver::MoveTo(float x, float y) {
    Aim(x, y);
    host_.Events().MoveMouse(pointerX_, pointerY_);
    Wait();
}

void Driver::Release() {
    host_.Events().SetMouseButton(pointerX_, pointerY_, false);
    Wait();
}

void Driver::Hold(float x, float y, int frames) {
    Press(x, y);
    // Press has run the first of the frames already, so a tap, which lasts one, adds none here.
    Wait(frames - 1);
    Release();
    Rest();
}

void Driver::Drag(float fromX, float fromY, float toX, float toY, int frames) {
    Press(fromX, fromY);
    // With 0 frames there is still one move to the end point. Otherwise the release would come
    // where the press was. From 10 to 40 in 3 steps the pointer visits 20, 30 and 40.
    const int steps = std::max(frames, 1);
    for (int i = 1; i <= steps; ++i) MoveTo(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
    Release();
    Rest();
}

void Driver::Key(platform::Key key) {
    host_.Events().SetKey(key, true);
    Wait();
    host_.Events().SetKey(key, false);
    Rest();
}

void Driver::Clock(std::int64_t seconds) {
    host_.GetClock().SetWallMillis(host_.GetClock().WallMillis() + seconds * 1000);
}

platform::Bitmap Driver::Capture() {
    RequireRunning();
    platform::Bitmap frame = host_.StepAndCapture();
    ThrowOnFailure();
    return frame;
}

std::vector<ScreenText> Driver::Texts() {
    RequireRunning();
    std::vector<ScreenText> texts;
    platform::ScreenRenderer& screen = host_.GetRenderer();
    screen.ObserveLabels([&](const platform::Label& label) {
        platform::Typeface& typeface = label.typeface ? *label.typeface : screen.SystemTypeface();
        const float x = label.x + typeface.Measure(label.text, label.size) / 2;
        const float y = label.y + label.size / 2.0f;
        // A label without a clip is held against the whole screen. Its centre decides, so a text
        // that is half cut off still counts while its middle shows.
        const auto [left, top, w, h] =
            label.clip.value_or(platform::ScreenRect{0, 0, 1.0f * screen.ScreenWidth(), 1.0f * screen.ScreenHeight()});
        if (x < left || x > left + w || y < top || y > top + h) return;

        // Undoes the sum in Aim. On a screen of 640 by 360 the scale is 2, and a centre at 480, 90
        // becomes 160 + 160 / 2 = 240 and 90 - 90 / 2 = 45.
        const ScreenText text{std::string(label.text), GAME_WIDTH / 2 + (x - screen.ScreenWidth() / 2.0f) / Scale(),
                              GAME_HEIGHT / 2 + (y - screen.ScreenHeight() / 2.0f) / Scale()};
        // The later copy lies on top, so it takes the place of the earlier one, and a row of
        // copies shrinks to its last.
        if (!texts.empty() && IsOutlineOf(texts.back(), text)) texts.pop_back();
        texts.push_back(text);
    });
    host_.Step();
    // The observer refers to locals of this method, so it has to go before they do.
    screen.ObserveLabels(nullptr);
    ThrowOnFailure();
    return texts;
}

std::optional<ScreenText> Driver::FindText(std::string_view source) {
    std::optional<ScreenText> found;
    for (ScreenText& shown : Texts()) {
        // Doesn't stop at the first match, because later labels are drawn over earlier ones.
        if (shown.text == Language::TranslateView(source)) found = std::move(shown);
    }
    return found;
}

void Driver::TapText(std::string_view source, int taps) {
    std::optional<ScreenText> text;
    // FindText runs a frame of its own at each try, besides the one of WaitUntil, so the default
    // patience lasts up to about 2000 frames.
    if (!WaitUntil([&] { return (text = FindText(source)).has_value(); })) {
        throw std::runtime_error("nothing on " + Screen() + " reads " + Language::TranslateText(source));
    }
    // Further taps go to the same spot, even if the text has moved or gone since.
    for (int i = 0; i < taps; ++i) Tap(text->x, text->y);
}

void Driver::Restart() {
    Quit();
    Launch();
}

void Driver::SkipToTitle() {
    // A free worker loads in real time, which no number of frames is sure to outlast.
    RequireRunning();
    while (AppData::GetInstance().frmBoot_->IsLoading()) Wait();
    if (!WaitFor("title")) throw std::runtime_error("the title never came; the top screen is " + Screen());
    Wait(START_BUTTON_FRAMES);
}

void Driver::StartGame() {
    SkipToTitle();
    Tap(START_BUTTON_X, START_BUTTON_Y);
    // The transition doesn't count as arrival, so the caller finds the screen that comes after it.
    if (!WaitUntil([this] { return Screen() != "title" && Screen() != "scene_change"; })) {
        throw std::runtime_error("the start button led nowhere");
    }
}

std::string Driver::Screen() const {
    // The form manager is asked only while the game runs.
    const auto top = host_.IsRunning() ? FormManager::GetInstance().GetTopForm() : nullptr;
    if (!top) return "closed";
    if (const auto* sub = dynamic_cast<const SubForm*>(top.get())) return std::string(SubForm::TypeName(sub->type_));
    if (const auto* boot = dynamic_cast<const BootForm*>(top.get())) {
        return boot->ProcessStep() == BootForm::Step::Title ? "title" : "boot";
    }
    return dynamic_cast<const GameForm*>(top.get()) ? "battle" : "debug";
}

void Driver::Launch() {
    host_.Launch(std::make_unique<Main>());
    Wait();
    if (!language_) return;
    // A new save is never in Chinese, so this goes the way of the settings screen.
    host_.SettleWorkers();
    // Read before it is overwritten, since UpdateLanguage takes both the old and the new number.
    // After a restart the save may have the wanted one already, and then nothing needs changing.
    const int before = S::System::Int::Language();
    const int wanted = LanguageNumber(*language_);
    if (wanted == before) return;
    S::System::Int::SetLanguage(wanted);
    Language::SetCurrent(wanted);
    Lib::UpdateLanguage(before, wanted);
}

float Driver::Scale() {
    const platform::Renderer& screen = host_.GetRenderer();
    // The smaller ratio lets the whole area fit: 1000 by 360 gives min(3.125, 2) = 2, with 180
    // pixels left over on either side.
    return std::min(screen.ScreenWidth() / GAME_WIDTH, screen.ScreenHeight() / GAME_HEIGHT);
}

void Driver::Aim(float x, float y) {
    const platform::Renderer& screen = host_.GetRenderer();
    const float scale = Scale();
    pointerX_ = screen.ScreenWidth() / 2.0f + (x - GAME_WIDTH / 2) * scale;
    pointerY_ = screen.ScreenHeight() / 2.0f + (y - GAME_HEIGHT / 2) * scale;
}

void Driver::Rest() {
    // The gesture may have been the one that quits.
    if (host_.IsRunning()) Wait();
}

void Driver::RequireRunning() const {
    // Comes first, so that a game which failed and stopped is reported with its own message and
    // not as one that quit.
    ThrowOnFailure();
    if (!host_.IsRunning()) throw std::runtime_error("the game has quit");
}

void Driver::ThrowOnFailure() const {
    if (const auto failure = host_.Failure()) throw std::runtime_error("the game failed: " + *failure);
}

}  // namespace kabbit::playtest
