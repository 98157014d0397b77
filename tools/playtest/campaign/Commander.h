#pragma once

#include "playtest/campaign/Navigator.h"
#include "playtest/campaign/Tactics.h"

namespace kabbit::playtest {

/// What happened on the days played.
struct BattleFigures {
    int days = 0;  ///< Lost ones included.
    int lostDays = 0;
    int monsters = 0;  ///< Defeated on the days that were won.
    int money = 0;
    int deepestColumn = Field::SizeW;  ///< How far a monster came on a day that was won.
    int bossTicks = 0;
};

/// Plays a stage part by touch, from its first dawn back to the main menu.
class Commander {
public:
    Commander(Driver& driver, Navigator& menus) : driver_(driver), menus_(menus) {}

    /// Adds to `figures`. False when it has given the part up after losing a few days.
    bool PlayPart(BattleFigures& figures);

private:
    /// Runs until the result or the game-over choices show; true for the result.
    bool PlayDay(BattleFigures& figures);
    void Act(const Tactics& tactics);
    void Perform(const Move& move);
    /// Lets the time pass that a player needs between two moves, with the speed button if there is one.
    void Watch();
    void LetGo();
    void BuyLevels();

    Driver& driver_;
    Navigator& menus_;
    bool holdingSpeed_ = false;
};

}  // namespace kabbit::playtest
