/*
 * Plays by weighted random habits and counts the frames spent on each screen. Act draws a habit,
 * gestures go through Stroke and Point, and Step runs the frames, keeps the counts and throws on
 * the first error unless told to ignore them. RunMonkey does this twice, first on the folder it
 * was given and then on an advanced save, and adds up the counts.
 */
#include "playtest/Monkey.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/StageData.h"
#include "game/PlayerData.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "playtest/AdvancedSave.h"
#include "playtest/ScratchFolder.h"
#include "save/SystemData.h"
#include "surface/GameView.h"

namespace kabbit::playtest {
namespace {

using platform::Key;
using platform::TouchPhase;

constexpr int GAME_WIDTH = 320;
constexpr int GAME_HEIGHT = 180;
/// How far beyond the game area a touch may stray.
constexpr int BORDER = 12;
// Spans of the wall clock, in seconds.
constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

/// Opens what the advanced save keeps shut: the release notice, and the photo of those who have cleared everything.
void OpenLastScreens() {
    S::System::Int::SetVer111Info(0);
    // Keeps the number of parts and sets every one, which fills in the last stage that ClearStages
    // left unfinished.
    for (StageData& stage : Xls::StageDataList()) stage.clear_.assign(stage.clear_.size(), true);
    AppData::GetInstance().SaveSystem();
}

/// Ranks the posted score among up to a hundred others, or refuses.
std::string RankingReply(Dice& dice, const std::string& posted) {
    if (dice.OneIn(8)) return "NG,busy";
    std::string reply = "OK\nOK\n";
    // Scores fall to 1000 in steps of 1000: a roll of 3 lists 3000, 2000 and 1000, and a roll of 0
    // none.
    for (int rank = dice.Below(100); rank > 0; --rank) reply += std::to_string(rank * 1000) + "\n";
    // Ends with what follows the first comma of the post. Without a comma, npos + 1 wraps to 0 and
    // the whole text is returned.
    return reply + posted.substr(posted.find(',') + 1);
}

}  // namespace

void Monkey::Play(int frames) {
    // Step moves frame_ on, not this loop, so the last habit may run past the end.
    for (const int end = frame_ + frames; frame_ < end;) {
        // The habit before may have quit the game.
        if (!host_.IsRunning()) Restart();
        Act();
    }
}

void Monkey::Act() {
    // A battle needs some method, or it would be lost before anything happens.
    static constexpr std::array<Habit, 15> HABITS{{
        {&Monkey::Tap, 700, 60},
        {&Monkey::TapTwice, 600, 40},
        {&Monkey::Hold, 60, 20},
        {&Monkey::Drag, 160, 60},
        {&Monkey::Deploy, 0, 1200},
        {&Monkey::Hurry, 0, 400},
        {&Monkey::SkipToDusk, 0, 12},
        {&Monkey::PressKey, 300, 40},
        {&Monkey::MashKeys, 30, 10},
        {&Monkey::Escape, 4, 2},
        {&Monkey::Idle, 200, 100},
        {&Monkey::Resize, 10, 10},
        {&Monkey::Pause, 10, 10},
        {&Monkey::JumpClock, 10, 10},
        {&Monkey::Restart, 2, 1},
    }};
    // Points to the column of weights to use, chosen once for each act.
    const auto weight = driver_.Screen() == "battle" ? &Habit::weightInBattle : &Habit::weightInMenus;
    int total = 0;
    for (const Habit& habit : HABITS) total += habit.*weight;
    // In menus the table starts with 700 and 600: a roll of 750 leaves 50 after the first habit
    // and falls below zero at the second, so TapTwice acts. A habit of weight 0 can't take the
    // roll below zero, so it is never drawn.
    int roll = dice_.Below(total);
    for (const Habit& habit : HABITS) {
        roll -= habit.*weight;
        if (roll < 0) return (this->*habit.act)();
    }
}

void Monkey::Tap() {
    const Spot spot = Target();
    Stroke(spot, spot, 0);
}

void Monkey::TapTwice() {
    const Spot spot = Target();
    Stroke(spot, spot, 0);
    Stroke(spot, spot, 0);
}

void Monkey::Hold() {
    const Spot spot = Target();
    // Both ends are the same spot, so the moves in between keep the touch where it is.
    Stroke(spot, spot, dice_.Between(5, 50));
}

void Monkey::Drag() {
    const Spot from = Target();
    const Spot to = dice_.OneIn(2) ? Target() : Anywhere();
    Stroke(from, to, dice_.Between(1, 12));
}

void Monkey::Deploy() {
    const auto& slots = AppData::GetInstance().player_->Menus();
    // Pick needs at least one choice, so a tap takes the turn when there are no slots.
    if (slots.empty()) return Tap();
    const auto& box = dice_.Pick(slots).rect_;
    const Spot from{box.X + box.W / 2.0f, box.Y + box.H / 2.0f};
    Stroke(from, Anywhere(), 2);
}

void Monkey::Hurry() {
    constexpr Spot SPEED_BUTTON{14, 10};
    Stroke(SPEED_BUTTON, SPEED_BUTTON, dice_.Between(5, 30));
}

/// The one thing here that a player can't do. Without it, few runs would see what follows a day.
void Monkey::SkipToDusk() {
    int& time = AppData::GetInstance().player_->time_;
    // Only ever shortens the time: 500 drops to the roll, while 20 stays 20 against a roll of 45.
    time = std::min(time, dice_.Between(1, 60));
    Step();
}

void Monkey::PressKey() {
    // Return is listed twice and so comes up one time in three.
    static constexpr std::array KEYS{Key::Up, Key::Down, Key::Left, Key::Right, Key::Return, Key::Return};
    const Key key = dice_.Pick(KEYS);
    host_.Events().SetKey(key, true);
    Step(dice_.OneIn(8) ? dice_.Between(5, 40) : 1);
    host_.Events().SetKey(key, false);
    Step();
}

/// Several keys at once, and a touch while they are down.
void Monkey::MashKeys() {
    std::array<Key, 3> keys{};
    // Draws from the values below Escape, which has a habit of its own. The same key may come up
    // more than once.
    for (Key& key : keys) key = static_cast<Key>(dice_.Below(static_cast<int>(Key::Escape)));
    for (const Key key : keys) host_.Events().SetKey(key, true);
    Tap();
    for (const Key key : keys) host_.Events().SetKey(key, false);
}

/// Opens the quit question, at times with a touch under way.
void Monkey::Escape() {
    const Spot spot = Target();
    const bool touching = dice_.OneIn(2);
    if (touching) Point(spot, TouchPhase::Began);
    // With no frame here, the key arrives in the same frame as the touch.
    Step(dice_.Below(3));
    // Down and up follow each other with no frame between, so the game meets both in one step.
    for (const bool down : {true, false}) host_.Events().SetKey(Key::Escape, down);
    Step(2);
    if (touching) Point(spot, TouchPhase::Ended);
}

void Monkey::Idle() {
    Step(dice_.Between(1, 25));
}

void Monkey::Resize() {
    // Nothing can be aimed at in a window of a few pixels, so that one doesn't stay.
    const int width = dice_.Between(1, 40);
    // The width was drawn beforehand because C++ leaves the order of evaluating arguments open,
    // and a seed should give the same sizes with every compiler. The second resize does the same
    // with its height.
    host_.GetRenderer().Resize(width, dice_.Between(1, 40));
    Tap();
    const int height = dice_.Between(200, 2200);
    host_.GetRenderer().Resize(dice_.Between(320, 4000), height);
    Step();
}

void Monkey::Pause() {
    host_.SetFocused(false);
    host_.SetPaused(true);
    Step();
    // Up to an hour less a second goes by while paused. The largest product is 3,599,000, well
    // within an int.
    host_.GetClock().Advance(dice_.Below(HOUR) * 1000);
    host_.SetPaused(false);
    host_.SetFocused(true);
}

void Monkey::JumpClock() {
    static constexpr std::array REACHES{MINUTE, HOUR, HOUR, DAY, 3 * DAY, 400 * DAY};
    const int reach = dice_.Pick(REACHES);
    // Goes back at most half as far as forward: for a day, from -43200 to 86400 seconds. No frame
    // runs, so the game notices at the next act.
    driver_.Clock(dice_.Between(-reach / 2, reach));
}

void Monkey::Restart() {
    driver_.Restart();
    // Drawn again only here, between strokes, because Point must end a touch with the same device
    // that began it.
    usesFinger_ = dice_.OneIn(3);
    Step();
}

Monkey::Spot Monkey::Anywhere() {
    // Braces evaluate from left to right, so x is always drawn before y.
    return {1.0f * dice_.Between(-BORDER, GAME_WIDTH + BORDER), 1.0f * dice_.Between(-BORDER, GAME_HEIGHT + BORDER)};
}

Monkey::Spot Monkey::Target() {
    if (!host_.IsRunning() || dice_.OneIn(6)) return Anywhere();
    constexpr Spot CLOSE_AD{160, 146};
    if (host_.IsShowingAd() && dice_.OneIn(8)) return CLOSE_AD;
    const auto& areas = GameView::GetInstance().Components();
    const auto active = std::count_if(areas.begin(), areas.end(), [](const auto& area) { return area->active_; });
    // Below(0) would divide by zero.
    if (active == 0) return Anywhere();
    const TouchComponent& area = *areas[dice_.Below(active)];
    // Stays off the edges: an area at 20 that is 100 wide is hit from 21 to 119.
    return {area.x_ + area.w_ * dice_.Between(1, 99) / 100, area.y_ + area.h_ * dice_.Between(1, 99) / 100};
}

void Monkey::Stroke(Spot from, Spot to, int frames) {
    Point(from, TouchPhase::Began);
    Step();
    // With 0 frames there are no moves and no division, just a press and a release.
    for (int i = 1; i <= frames; ++i) {
        Point({from.x + (to.x - from.x) * i / frames, from.y + (to.y - from.y) * i / frames}, TouchPhase::Moved);
        Step();
    }
    Point(to, dice_.OneIn(40) ? TouchPhase::Cancelled : TouchPhase::Ended);
    // Without the frame at rest, the next gesture starts before the game has acted on this one.
    Step(dice_.Between(1, 2));
}

void Monkey::Point(Spot at, TouchPhase phase) {
    // A gesture can end the game halfway, and its remaining points are then dropped.
    if (!host_.IsRunning()) return;
    const GameView& view = GameView::GetInstance();
    // The view's place and scale are read at each point, as Resize changes the window between
    // strokes.
    const float x = view.X + at.x * view.Scale;
    const float y = view.Y + at.y * view.Scale;
    if (usesFinger_) {
        host_.Events().SetTouch(x, y, phase);
    } else if (phase == TouchPhase::Moved) {
        host_.Events().MoveMouse(x, y);
    } else {
        // A mouse has no cancelled phase, so that too comes out as letting go of the button.
        host_.Events().SetMouseButton(x, y, phase == TouchPhase::Began);
    }
}

void Monkey::Step(int frames) {
    for (; frames > 0 && host_.IsRunning(); --frames) {
        // Noted before the frame runs, so that an error names the screen on which the frame began.
        const std::string screen = driver_.Screen();
        ++visits_[screen];
        ++frame_;
        driver_.Wait();
        // Taken only to be dropped, or they could pile up over a long run.
        host_.TakeSounds();
        if (ignoresErrors_) continue;
        if (const auto errors = host_.TakeErrors(); !errors.empty()) {
            throw std::runtime_error("frame " + std::to_string(frame_) + ", on " + screen + ": " + errors.front());
        }
    }
}

Monkey::Visits RunMonkey(DriverOptions options, int frames) {
    options.settings.interstitialAdId = "monkey";
    const ScratchFolder advancedFolder;
    // Has dice of its own, so the number of requests doesn't shift the monkey's choices. Both runs
    // draw on it in turn.
    Dice server(options.seed);
    Monkey::Visits visits;
    for (const bool advanced : {false, true}) {
        if (advanced) options.dataFolder = advancedFolder.Path();
        Driver driver(options);
        driver.Host().SetHttpHandler(
            [&](const auto&, const auto& field) { return RankingReply(server, field->value); });
        if (advanced) {
            MakeAdvancedSave();
            OpenLastScreens();
        }
        // Gives each run its own sequence: seed 7 uses 14 and 15, seed 8 uses 16 and 17.
        Monkey monkey(driver, 2 * options.seed + advanced);
        monkey.Play(frames / 2);
        // Quits before the last look at the errors, since Step can't see those that come up while
        // shutting down.
        driver.Quit();
        if (const auto errors = driver.TakeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
        // The log is searched as well as the errors, so a save that fails to load after a restart
        // ends the test.
        if (driver.Host().HasLogged("record is damaged")) throw std::runtime_error("the game refused its own save");
        for (const auto& [screen, count] : monkey.Reached()) visits[screen] += count;
    }
    return visits;
}

}  // namespace kabbit::playtest
