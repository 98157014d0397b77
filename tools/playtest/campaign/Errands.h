#pragma once

#include "playtest/campaign/Navigator.h"

namespace kabbit::playtest {

/// What a player does at home between two stage parts. Each errand starts at the main menu.
class Errands {
public:
    Errands(Driver& driver, Navigator& menus) : driver_(driver), menus_(menus) {}

    /// Claims, draws, trains and shops with that stage in mind.
    void RunAll(const StageData& stage);
    /// Buys the speed button alone, which makes nobody stronger.
    void BuySpeedButton();
    /// Chooses the part, sets the formation for its stage and leaves for the battle.
    void Depart(const StageData& stage, int part);

private:
    void ClaimMail();
    void ClaimAchievements();
    void DrawFortunes();
    void Train(const StageData& stage);
    void SendToTrain(const FighterModel& unit);
    /// Spends a tonic or stamina on the unit's training. False when there is neither.
    bool Hurry(const FighterModel& unit);
    void LearnAbilities(const StageData& stage);
    void Shop();
    void Buy(const ShopData& goods);
    void SetFormation(const StageData& stage);
    /// Makes the formation's list hold exactly `wanted` of the entries it shows.
    void ToggleTo(const std::vector<UnitObj>& wanted);

    Driver& driver_;
    Navigator& menus_;
    /// The shop's cells as they stood when it was opened.
    std::vector<ShopData*> shelf_;
};

}  // namespace kabbit::playtest
