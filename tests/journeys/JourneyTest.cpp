// The journeys that a script can't play, because they have to look at the battle.

#include <set>

#include "data/Auren.h"
#include "data/ChipModel.h"
#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "form/AurenEffect.h"
#include "form/GameForm.h"
#include "game/EnemyControl.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "support/FlowFixture.h"

namespace kabbit {
namespace {

// A budget in frames rather than a wait: Lose() gives up after this many and PlayDay() after twice
// as many turns of its loop, so a day that never ends fails a test instead of hanging it.
constexpr int TWO_DAYS = 2 * PlayerData::TIME_MAX;

class JourneyTest : public FlowFixture {
protected:
    static void SkipTutorial() { User().flags_[UserData::FLAG_TUTORIAL] = true; }

    /// Makes the archer so cheap and strong that no tuning of the monsters decides the day.
    static void MakeArcherAHero() {
        // A reference into the shared table, so the battle's slots, which PostArcher() matches by
        // the address of this same entry, see the new numbers. The tests change it before they
        // depart.
        FighterModel& archer = Xls::FighterModelList()[ARCHER];
        archer.cost_ = {0.5f, 0.5f};
        archer.hp_ = {100000, 100000};
        archer.attack_ = 1000;
    }

    /// Plays as a person would until another screen than a talk comes up or the battle is lost: reads on, and drags an
    /// archer to the left end of every lane.
    void PlayDay() {
        // Running out of turns isn't reported here. The tests check the screen or the result
        // afterwards, which is where an endless day shows up.
        for (int frame = 0; frame < 2 * TWO_DAYS && Battle().state_ != GameForm::STATE_GAMEOVER; ++frame) {
            if (driver.Screen() == "talk") {
                driver.Tap(160, 100);
            } else if (driver.Screen() == "battle") {
                // While the tutorial runs, nothing is dragged and frames simply pass. Outside
                // STATE_PLAY the battle screen may be up as well, and then no unit is posted
                // either.
                if (Battle().state_ == GameForm::STATE_PLAY && !Battle().tutorial_) PostArcher();
                driver.Wait();
            } else {
                // The new screen is left untouched, so that the test decides what to press on it.
                return;
            }
        }
    }

    // No unit is placed while waiting, so nothing holds the monsters up.
    void Lose() { ASSERT_TRUE(WaitForBattle(GameForm::STATE_GAMEOVER, TWO_DAYS)); }

    void ChooseAfterDefeat(GameForm::GameOverChoice choice) {
        driver.Wait(30);
        // The enum value serves as the row number, with rows 28 apart: a choice of 1 is tapped at
        // y 128 and a choice of 2 at y 156. Reordering the enum or the buttons has to happen
        // together.
        TapTwice(160, 100 + 28 * choice);
    }

private:
    static constexpr int ARCHER = 1;

    // Posts at most one archer per call. PlayDay() calls it again on later turns, so the lanes
    // fill from the first to the last, and a lane whose archer has died is filled anew. With no
    // usable slot or no free post it does nothing.
    void PostArcher() {
        for (const MenuItem& slot : Player().Menus()) {
            if (slot.UnitModel() != &Xls::FighterModelList()[ARCHER] || !slot.IsSetEnable()) continue;
            for (auto& lane : Player().field_->chips_) {
                Chip& post = lane.front();
                if (post.Living()) continue;
                driver.Drag(slot.rect_.X + 13, slot.rect_.Y + 13, post.DrawX(), post.CenterY(), 3);
                return;
            }
        }
    }
};

TEST_F(JourneyTest, ThroughTheTutorialAndTwoWonDaysToTheNextPart) {
    // With two days in this part, the first win leads to the stage_clear screen and the second one
    // back to the main menu.
    Stage().days_.at(0) = 2;
    MakeArcherAHero();
    OpenMainMenu();
    Depart();
    PlayDay();
    ASSERT_EQ(driver.Screen(), "result");
    EXPECT_TRUE(User().flags_[UserData::FLAG_TUTORIAL]);
    WatchResult();
    EXPECT_GT(User().Money(), 0);
    TapResultButton();
    ASSERT_EQ(driver.Screen(), "stage_clear");
    EXPECT_EQ(Xls::FighterModelList()[1].achieveCount_, 5);

    TapNextDay();
    PlayDay();
    WatchResult();
    TapResultButton();
    ASSERT_TRUE(driver.WaitFor("main_menu"));
    EXPECT_GT(Stage().Score(0), 0);

    // The finished battle still lies under the menu when the next one is set up.
    driver.Wait(30);
    Depart();
    EXPECT_EQ(S::Game::Int::StageIndex(), 1);
}

TEST_F(JourneyTest, ADefeatAndEachOfItsThreeChoices) {
    SkipTutorial();
    OpenMainMenu();
    Depart();

    Lose();
    ChooseAfterDefeat(GameForm::GAMEOVER_CONTINUE);
    ASSERT_TRUE(WaitForBattle(GameForm::STATE_START, 0));
    // The plain continue restarts with less than full food. The continue by way of the ad, further
    // down, is the one that fills it up.
    EXPECT_LT(Player().Food(), Player().FoodMax());

    Lose();
    ChooseAfterDefeat(GameForm::GAMEOVER_AD_CONTINUE);
    ASSERT_EQ(driver.Screen(), "reward_ad");
    driver.Wait(200);
    driver.Tap(160, 146);
    ASSERT_TRUE(WaitForBattle(GameForm::STATE_START));
    EXPECT_EQ(Player().Food(), Player().FoodMax());

    Lose();
    ChooseAfterDefeat(GameForm::GAMEOVER_END);
    ASSERT_TRUE(driver.WaitFor("main_menu"));
    driver.Wait(30);
    Continue();
}

TEST_F(JourneyTest, BeatingTheBossOpensTheNextStage) {
    SkipTutorial();
    MakeArcherAHero();
    S::System::Int::SetVer111Info(1);
    // Marks every part but the last as won and leaves that one a single day, so ending the day
    // below brings on the boss rather than a result.
    Stage().clear_.assign(Stage().clear_.size(), true);
    Stage().clear_.back() = false;
    Stage().days_.back() = 1;
    OpenMainMenu();
    Depart();
    Player().SetFood(Player().FoodMax());
    EndDay();
    ASSERT_EQ(Battle().state_, GameForm::STATE_BOSS);

    PlayDay();
    WatchResult();
    // Winning alone doesn't open the next stage. That happens between the result button and the
    // main menu, so a change that opens it earlier fails here.
    EXPECT_FALSE(Stage(1).open_);
    TapResultButton();
    ASSERT_TRUE(driver.WaitFor("main_menu"));
    EXPECT_TRUE(Stage(1).open_);
}

TEST_F(JourneyTest, AllElevenGodsAnswerThePrayButton) {
    SkipTutorial();
    Xls::ShopDataList()[ShopData::ID_YURANE_PRAY].lv_ = 1;
    OpenMainMenu();
    Depart();
    driver.Wait(300);

    std::set<int> answered;
    // Gods may repeat, so the set counts the different ones and the loop stops at the eleventh. If
    // 200 prayers don't bring them all, the size check after the loop fails.
    for (int prayer = 0; prayer < 200 && answered.size() < 11; ++prayer) {
        Player().auren_.add_ = 1;
        driver.Tap(Battle().aurenButtonX_ + 8, Battle().aurenButtonY_ + 8);
        ASSERT_TRUE(Battle().Prayer());
        int god = 0;
        ASSERT_TRUE(driver.WaitUntil(
            [&] {
                // The prayer can be gone by the time play resumes, so its god is noted in every
                // frame that still has one, and the last one noted counts.
                if (Battle().Prayer()) god = Battle().Prayer()->SelectAuren().type_;
                return Battle().state_ == GameForm::STATE_PLAY;
            },
            2000));
        answered.insert(god);
    }
    EXPECT_EQ(answered.size(), 11u);
}

TEST_F(JourneyTest, PausingStopsTheDayAndLeavingGivesItUp) {
    SkipTutorial();
    OpenMainMenu();
    Depart();
    driver.Wait(100);
    driver.Tap(305, 10);
    ASSERT_EQ(driver.Screen(), "option");
    const int time = Player().time_;

    // The same switch is tapped twice, from 1 to 0 and back, which leaves the setting as it was.
    // The clock is compared after both taps to show that no time passed behind the option screen.
    driver.Tap(40, 103);
    EXPECT_EQ(S::System::Int::ShowScore(), 0);
    driver.Tap(40, 103);
    EXPECT_EQ(S::System::Int::ShowScore(), 1);
    EXPECT_EQ(Player().time_, time);

    // Without the picture book, the third choice is the way out.
    TapTwice(160, 112);
    ASSERT_TRUE(driver.WaitFor("main_menu"));
    driver.Wait(30);
    Continue();
    // The clock is past the time noted during the pause, so this is the old day going on and not a
    // new one.
    EXPECT_GT(Player().time_, time);
}

}  // namespace
}  // namespace kabbit
