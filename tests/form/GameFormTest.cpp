/*
 * Plays battles through taps, drags and keys, and checks the states the battle screen moves
 * through: start, play, boss, defeat, result and prayer. Most tests first prepare upgrades,
 * equipment or the day, because opening the screen builds the battle from them. They then change
 * the player or the field directly to reach a rare moment quickly. Waiting lets the driver run
 * frames, while a direct call of StatePlay runs a single tick.
 */
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "ext/util/Lib.h"
#include "form/FormManager.h"
#include "form/GameForm.h"
#include "form/battle/Tutorial.h"
#include "game/UserData.h"
#include "game/effect/Labels.h"
#include "game/effect/Money.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"
#include "support/BattleFixture.h"

namespace kabbit {
namespace {

class GameFormTest : public BattleFixture {
protected:
    void TapCell(int ax, int ay) { driver.Tap(Cell(ax, ay).DrawX(), Cell(ax, ay).CenterY()); }

    void DragTo(const MenuItem& slot, int ax, int ay) {
        driver.Drag(slot.rect_.X + 13, slot.rect_.Y + 13, Cell(ax, ay).DrawX(), Cell(ax, ay).CenterY(), 3);
    }

    void TapPageButton() { driver.Tap(43, 165); }

    /// The first tap marks a choice, the second takes it.
    void Choose(GameForm::GameOverChoice choice) {
        // The choices are 28 apart from y 100 down, so choice 1 is tapped at 128.
        for (int tap = 0; tap < 2; ++tap) driver.Tap(160, 100 + 28 * choice);
    }

    bool WaitForState(const GameForm& screen, int state) {
        return driver.WaitUntil([&] { return screen.state_ == state; });
    }

    Enemy& AddStandingEnemy(int ax, int ay) {
        EnemyModel& model = NewEnemyModel();
        // Without speed the enemy stays in the column it was put in, which tests of distance and
        // danger depend on.
        model.speed_ = 0;
        return AddEnemy(model, ax, ay);
    }

    void Lose(const GameForm& screen) {
        // One unit past the left edge of the field counts as a breakthrough and loses the battle.
        AddStandingEnemy(0, 0).x_ = field().chipArea_.X - 1;
        driver.Wait(2);
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_EQ(screen.state_, GameForm::STATE_GAMEOVER);
    }

    void MakeItTheFinalDay() {
        S::Game::Int::SetStageIndex(static_cast<int>(stage().days_.size()) - 1);
        // The stored day is one less than the day it leads to: for a last day of 30, 29 is set.
        S::Game::Int::SetDay(stage().days_.back() - 1);
    }

    GameForm& OpenTutorial() {
        // Cleared before the screen is opened, since the battle decides on its tutorial from this
        // flag.
        user().flags_[UserData::FLAG_TUTORIAL] = false;
        return OpenBattleScreen();
    }

    void FinishTalk() {
        ASSERT_TRUE(driver.WaitFor("talk"));
        // A talk takes an unknown number of taps, so it is tapped until another screen is on top,
        // 1000 times at most.
        for (int i = 0; i < 1000 && driver.Screen() == "talk"; ++i) {
            driver.Press(160, 100);
            driver.Release();
        }
    }
};

TEST_F(GameFormTest, ADayEndsOnTheTickAfterTheTimerRunsOut) {
    GameForm& screen = OpenBattleScreen();
    player().time_ = 1;
    // This tick uses up the last unit of time and still returns true. The next one finds the timer
    // at 0 and ends the day.
    EXPECT_TRUE(screen.StatePlay());
    effect::Money::Add(field(), AddDummy(0, 0), Point::MONEY, 5, true);
    const int ticks = player().loopCounter_;
    EXPECT_FALSE(screen.StatePlay());
    EXPECT_EQ(screen.state_, GameForm::STATE_RESULT);

    EXPECT_TRUE(driver.WaitUntil([&] { return Effects<effect::Money>().empty(); }));
    // The money was still in flight when the day ended. It must arrive on the result screen
    // although the tick counter stands still.
    EXPECT_FLOAT_EQ(player().Money(), 5);
    EXPECT_EQ(player().loopCounter_, ticks);
}

TEST_F(GameFormTest, TheFinalDayBringsTheBossWhoseDeathPaysAndEndsIt) {
    MakeItTheFinalDay();
    GameForm& screen = OpenBattleScreen();
    // On the final day an empty timer brings the boss and a fresh TIME_MAX instead of the result.
    player().time_ = 0;
    ASSERT_TRUE(WaitForState(screen, GameForm::STATE_BOSS));
    ASSERT_TRUE(WaitForState(screen, GameForm::STATE_PLAY));
    EXPECT_EQ(player().time_, PlayerData::TIME_MAX);
    ASSERT_TRUE(control().GetBoss());

    control().GetBoss()->SetHP(0);
    ASSERT_TRUE(WaitForState(screen, GameForm::STATE_BOSS_DEAD));
    ASSERT_TRUE(WaitForState(screen, GameForm::STATE_RESULT));
    EXPECT_FALSE(Effects<effect::Money>().empty());
}

TEST_F(GameFormTest, RunningOutOfTimeAgainstTheBossIsDefeat) {
    MakeItTheFinalDay();
    GameForm& screen = OpenBattleScreen();
    player().time_ = 0;
    ASSERT_TRUE(driver.WaitUntil([&] { return control().GetBoss(); }));
    // The timer was refilled for the boss, so it has to be emptied a second time to lose.
    player().time_ = 0;
    driver.Wait(2);
    EXPECT_EQ(screen.state_, GameForm::STATE_GAMEOVER);

    Choose(GameForm::GAMEOVER_CONTINUE);
    EXPECT_EQ(screen.state_, GameForm::STATE_START);
    EXPECT_FALSE(screen.isBossBattle_);
    // The plain retry starts with no food, unlike the one earned with an advertisement.
    EXPECT_EQ(player().Food(), 0);
}

TEST_F(GameFormTest, OnlyAWatchedAdvertisementEarnsTheFullRetry) {
    GameForm& screen = OpenBattleScreen();
    Lose(screen);
    Choose(GameForm::GAMEOVER_AD_CONTINUE);
    // Closing the advertisement after 10 frames earns nothing and leads back to the defeat. After
    // 200 frames it counts as watched.
    driver.Wait(10);
    driver.Key(platform::Key::Escape);
    ASSERT_TRUE(driver.WaitFor("battle"));
    EXPECT_EQ(screen.state_, GameForm::STATE_GAMEOVER);

    driver.Wait(2);
    Choose(GameForm::GAMEOVER_AD_CONTINUE);
    driver.Wait(200);
    driver.Key(platform::Key::Escape);
    ASSERT_TRUE(WaitForState(screen, GameForm::STATE_START));
    EXPECT_EQ(player().Food(), player().FoodMax());
}

TEST_F(GameFormTest, TheDeadLineScalesTheGaugeAndIgnoresObjects) {
    GameForm& screen = OpenBattleScreen();
    // Empties the gauge and runs one tick, so the result is the growth of that tick alone.
    const auto growth = [&] {
        player().auren_.SetPoint(0);
        screen.StatePlay();
        return player().auren_.Point();
    };
    // The object stands in column 0, the most dangerous one, and must still leave the level at -1.
    control().AddEnemy(Enemy::CreateTerrain(control(), field(), 0), 0, 4);
    Enemy& enemy = AddStandingEnemy(4, 0);
    const float plain = growth();
    EXPECT_EQ(screen.DeadLineLv(), -1);
    // Column 3 stops the growth, column 2 gives the plain rate, column 1 twice and column 0 three
    // times that rate.
    for (int column = 3; column >= 0; --column) {
        control().SetAryPos(enemy, column, 0);
        EXPECT_FLOAT_EQ(growth(), plain * (3 - column));
    }
}

TEST_F(GameFormTest, TheMusicSpeedsUpWithTheDanger) {
    OpenBattleScreen();
    const auto pitchAfter = [&](int frames) {
        driver.Wait(frames);
        float pitch = 0;
        // The test need not know which port plays the music: the highest pitch of the ten is
        // taken.
        for (int port = 0; port < 10; ++port) pitch = std::max(pitch, host.GetAudio().Source(port).Pitch());
        return pitch;
    };
    Enemy& enemy = AddStandingEnemy(0, 0);
    EXPECT_FLOAT_EQ(pitchAfter(90), 1.5f);
    control().SetAryPos(enemy, 3, 0);
    EXPECT_FLOAT_EQ(pitchAfter(1), 1.125f);
    S::System::Int::SetTempoUp(0);
    EXPECT_FLOAT_EQ(pitchAfter(20), 1);
}

TEST_F(GameFormTest, ADragPlacesOnlyWhatIsAffordableAndShowsTheLink) {
    Buy(ShopData::OPEN_UNIT_LINK);
    OpenBattleScreen();
    // The battle opens without enough food for the unit, so this drag must place nothing.
    DragTo(UnitSlot(), 3, 2);
    EXPECT_EQ(Cell(3, 2).obj_, nullptr);

    // A neighbour in the next cell gives the new unit something to link with, and both of them
    // show the effect.
    AddUnit(0, 4, 2);
    player().SetFood(10);
    DragTo(UnitSlot(), 3, 2);
    EXPECT_NE(Cell(3, 2).obj_, nullptr);
    driver.Wait(8);
    ASSERT_EQ(Effects<effect::MulEffect>().size(), 2u);
    EXPECT_EQ(Effects<effect::MulEffect>()[1]->value_, 1005);
}

TEST_F(GameFormTest, NoDropLandsBeforeTheFirstTickHasMappedTheTerrain) {
    stage().terrain_ = {{StageData::POS_LEFT, 10'000, 0}};
    auto& screen = AppData::GetInstance().frmGame_;
    // Built by hand and run for a single frame, so that the battle is still in STATE_START for the
    // first drag.
    screen = std::make_shared<GameForm>();
    FormManager::GetInstance().ChangeCurrentForm(screen);
    driver.Wait();
    player().SetFood(10);
    DragTo(UnitSlot(), 7, 2);
    ASSERT_EQ(screen->state_, GameForm::STATE_START);
    EXPECT_EQ(Cell(7, 2).obj_, nullptr) << "the field takes no touch while the day is announced";

    ASSERT_TRUE(WaitForState(*screen, GameForm::STATE_PLAY));
    EXPECT_TRUE(control().terrainMap_[2][3].empty()) << "no tick yet";
    const MenuItem& slot = UnitSlot();
    // The press runs a frame, and with it the first tick, which maps the terrain before the unit
    // is dropped.
    driver.Press(slot.rect_.X + 13, slot.rect_.Y + 13);
    EXPECT_FALSE(control().terrainMap_[2][3].empty()) << "the tick of the frame that began the drag";
    driver.MoveTo(Cell(7, 2).DrawX(), Cell(7, 2).CenterY());
    driver.Release();
    EXPECT_NE(Cell(7, 2).obj_, nullptr) << "a drag begun then is a real one";
}

TEST_F(GameFormTest, DismissingAUnitJustPlacedTakesThreeTapsAndOneFood) {
    Buy(ShopData::DESTRUCT);
    OpenBattleScreen();
    player().SetFood(10);
    DragTo(UnitSlot(), 3, 2);
    const float food = player().Food();
    // The unit must still be there before each of the three taps and be gone after the last.
    for (int tap = 0; tap < 3; ++tap) {
        EXPECT_NE(Cell(3, 2).obj_, nullptr);
        TapCell(3, 2);
    }
    EXPECT_EQ(Cell(3, 2).obj_, nullptr);
    // The margin leaves room for food that changes during the frames of the taps.
    EXPECT_NEAR(player().Food(), food - 1, 0.15);

    AddDummy(5, 2);
    // A dismissal has to be paid for, so with no food the taps leave the unit standing.
    player().SetFood(0);
    for (int tap = 0; tap < 2; ++tap) TapCell(5, 2);
    EXPECT_NE(Cell(5, 2).obj_, nullptr);
}

TEST_F(GameFormTest, TheSpeedButtonWorksWhileHeld) {
    Buy(ShopData::HIGH_SPEED);
    OpenBattleScreen();
    const auto ticksInAFrame = [&] {
        const int before = player().time_;
        driver.Wait();
        // time_ counts down once per tick, so the difference is the number of ticks in one frame.
        return before - player().time_;
    };
    driver.Press(15, 8);
    EXPECT_EQ(ticksInAFrame(), 10);
    driver.Release();
    EXPECT_EQ(ticksInAFrame(), 1);
}

TEST_F(GameFormTest, PrayingUsesStoredPrayersFirstAndEveryTapCounts) {
    Buy(ShopData::YURANE_PRAY);
    GameForm& screen = OpenBattleScreen();
    const auto pray = [&] { driver.Tap(screen.aurenButtonX_ + 10, screen.aurenButtonY_ + 6); };
    // There is no full gauge and no stored prayer yet, so nothing starts, but the tap is counted
    // all the same.
    pray();
    EXPECT_EQ(screen.state_, GameForm::STATE_PLAY);

    // Fills the gauge. With one stored prayer as well, the stored one is spent and the gauge stays
    // full.
    player().auren_.SetPoint(1);
    player().auren_.add_ = 1;
    pray();
    EXPECT_EQ(screen.state_, GameForm::STATE_AUREN);
    EXPECT_EQ(player().auren_.add_, 0);
    EXPECT_TRUE(player().IsAurenMax());
    // The refused tap and the successful one together make 2.
    EXPECT_EQ(player().stageScore_.auren_, 2);
}

TEST_F(GameFormTest, ADayEndedOnTheEquipmentPageRestartsOnTheUnitsOnceTheEquipmentIsGone) {
    const Equip& piece = Carry(EquipData::TYPE_MAGIC, MagicData::TYPE_HEAL);
    GameForm& screen = OpenBattleScreen();
    TapPageButton();
    driver.Wait(10);
    ASSERT_EQ(player().menuPage_, FORCE_EQUIPS);
    screen.Init();
    EXPECT_EQ(player().menuPage_, FORCE_EQUIPS);

    driver.Wait();
    // Init follows this tap at once, without the ten frames the first page turn was given, and by
    // then there is no equipment page to return to.
    TapPageButton();
    user().deckManager_.list_[0].RemoveEquip(piece);
    screen.Init();
    driver.Wait(10);
    EXPECT_EQ(player().menuPage_, FORCE_UNITS);
}

TEST_F(GameFormTest, AFinishedBattleDrawsWhileAnotherGameIsSetUpAboveIt) {
    const GameForm& screen = OpenBattleScreen();
    Lose(screen);
    driver.Key(platform::Key::Escape);
    ASSERT_EQ(driver.Screen(), "dialog");
    // Replaces the game data while the lost battle is still on the stack below the dialog.
    AppData::GetInstance().NewGame(0, 0);
    // There is nothing to compare: the test passes if the old screen can be drawn with the new
    // data.
    driver.Capture();
}

TEST_F(GameFormTest, AMageIsDrawnSlidingOffTheGridEvenWithoutItsStrip) {
    OpenBattleScreen();
    // An animation without any frames stands in for the missing strip.
    R::Body::MagicEffect() = Motion(1, {});
    // Samples one pixel just right of the last column. The capture is three times the size of the
    // screen coordinates.
    const auto rightOfTheGrid = [&] { return driver.Capture().Rgb(317 * 3, (Cell(11, 2).DrawY() - 8) * 3); };
    const auto ground = rightOfTheGrid();
    AddOfType(FighterModel::TYPE_MAGIC, 11, 2).ChangeState(Fighter::STATE_ATTACK);
    // Pushed right from column 11, the mage slides over the sampled pixel and has left it again 14
    // frames later.
    ASSERT_TRUE(field().PushBack(11, 2, 0, Lib::DIR_RIGHT));
    driver.Wait(4);
    EXPECT_NE(rightOfTheGrid(), ground);
    driver.Wait(10);
    EXPECT_EQ(rightOfTheGrid(), ground);
}

TEST_F(GameFormTest, TheTutorialRunsThroughThreeTalksAndIsSaved) {
    const GameForm& screen = OpenTutorial();
    // Enough food rules out the price as the reason why the building cannot be set.
    player().SetFood(10);
    EXPECT_FALSE(player().Menus()[0].IsSetEnable()) << "buildings are locked";
    player().SetFood(0);
    AddStandingEnemy(8, 4);
    AddStandingEnemy(11, 0).x_ += 100;  // Not on any cell yet.

    FinishTalk();
    // The unit stays locked after the first talk and is released by the second, while the tutorial
    // lasts until the third.
    EXPECT_FALSE(UnitSlot().IsSetEnable());
    FinishTalk();
    EXPECT_TRUE(UnitSlot().IsSetEnable());
    EXPECT_TRUE(screen.tutorial_);
    FinishTalk();
    EXPECT_FALSE(screen.tutorial_);
    // Starting again reads the flag back from the save, not from memory.
    driver.Restart();
    EXPECT_TRUE(user().flags_[UserData::FLAG_TUTORIAL]);
}

TEST_F(GameFormTest, TheTutorialWaitsForTheUnitPageToComeBack) {
    OpenTutorial();
    AddStandingEnemy(8, 4);
    FinishTalk();
    ASSERT_TRUE(driver.WaitFor("talk"));
    // The page is turned away while the second talk is open, so the third has to hold off until
    // the units are shown again.
    player().ChangePage();
    FinishTalk();
    EXPECT_FALSE(driver.WaitFor("talk", 10));
    player().ChangePage();
    EXPECT_TRUE(driver.WaitFor("talk", 10));
}

TEST(GameFormDaylightTest, TheDayReddensAndTurnsBlue) {
    EXPECT_EQ(GameForm::GetTimeColor(30), Graphics::GetColorOfRGB(255, 255, 255));
    // 65 lies halfway between the two ends. Green has dropped furthest there, which gives the red
    // tint, and by 100 blue is back at 255 with red and green at 128.
    EXPECT_EQ(GameForm::GetTimeColor(65), Graphics::GetColorOfRGB(227, 200, 227));
    EXPECT_EQ(GameForm::GetTimeColor(100), Graphics::GetColorOfRGB(128, 128, 255));
}

}  // namespace
}  // namespace kabbit
