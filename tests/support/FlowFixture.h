#pragma once

#include "support/GameFixture.h"

namespace kabbit {

/// The booted game, with the taps that lead through the main menu into a battle and out again.
class FlowFixture : public GameFixture {
protected:
    /// Where the choices of the departure dialog are.
    enum Departure { DEPART = 60, CHANGE_FORMATION = 90, STAY = 120 };

    using GameFixture::GameFixture;

    /// From the title to the main menu, at rest.
    void OpenMainMenu();
    /// Taps a row of the side list, counted from the top of the view, and lets what it opens slide in.
    void TapMenuRow(int row);
    /// From the main menu to the departure dialog of the newest part of the newest stage.
    void OpenDeparture();
    void Choose(Departure choice) { TapTwice(160, choice); }
    /// For what the first tap only marks.
    void TapTwice(float x, float y);

    /// From the main menu into play on a new game or on the saved one.
    void Depart();
    void Continue();
    /// Runs until the battle screen is on top in that `GameForm::BattleState`.
    bool WaitForBattle(int state, int patience = playtest::Driver::DEFAULT_PATIENCE);
    /// Lets the timer run out at once.
    void EndDay();
    /// Waits for the result screen's count to end.
    void WatchResult();
    void TapResultButton() { driver.Tap(160, 160); }
    void TapNextDay() { TapTwice(230, 168); }

    static MyFormBase& Top();
    static GameForm& Battle();
    static PlayerData& Player();
    static UserData& User();
    static StageData& Stage(int id = 0);
};

}  // namespace kabbit
