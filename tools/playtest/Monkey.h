#pragma once

#include <map>
#include <string>

#include "playtest/Dice.h"
#include "playtest/Driver.h"

namespace kabbit::playtest {

/// Does at random whatever a player and a window system can do to the game. The same seed and save repeat a run
/// exactly.
class Monkey {
public:
    /// How many frames began on each screen, by the names of `Driver::Screen`.
    using Visits = std::map<std::string, int>;

    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), host_(driver.Host()), dice_(seed) {}

    /// Plays at least this many frames, and starts the game again whenever it has quit. Throws `std::runtime_error`
    /// when the game fails or the host catches an error.
    void Play(int frames);
    /// Leaves the errors that the host catches with the host, and plays on.
    void IgnoreErrors() { ignoresErrors_ = true; }
    const Visits& Reached() const { return visits_; }

private:
    /// In game pixels.
    struct Spot {
        float x, y;
    };
    struct Habit {
        void (Monkey::*act)();
        int weightInMenus;
        int weightInBattle;
    };

    void Act();
    void Tap();
    void TapTwice();
    void Hold();
    void Drag();
    void Deploy();
    void Hurry();
    void SkipToDusk();
    void PressKey();
    void MashKeys();
    void Escape();
    void Idle();
    void Resize();
    void Pause();
    void JumpClock();
    void Restart();

    Spot Anywhere();
    /// Mostly in one of the touch areas that the last repaint registered.
    Spot Target();
    void Stroke(Spot from, Spot to, int frames);
    void Point(Spot at, platform::TouchPhase phase);
    void Step(int frames = 1);

    Driver& driver_;
    platform::HeadlessHost& host_;
    Dice dice_;
    bool usesFinger_ = false;
    bool ignoresErrors_ = false;
    int frame_ = 0;
    Visits visits_;
};

/// Lets a monkey loose for half the frames on the save that `options` names, and for the rest on a well-advanced one
/// of its own. Advertisements show, and a made-up server answers for the rankings.
Monkey::Visits RunMonkey(DriverOptions options, int frames);

}  // namespace kabbit::playtest
