/*
 * Drives the main menu from a new or an advanced save: its list of entries, the icons and panels
 * of the home scene, the forms that open by themselves at the start, and the way through stage
 * select to a departure. Tests change the shared tables and user data first and open the menu
 * afterwards, because the menu reflects them when it is built. A few skip the screens and call the
 * badge, saved game, training ground and street guest code directly.
 */
#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "form/GameForm.h"
#include "form/MenuForm.h"
#include "form/menu/MenuBadges.h"
#include "form/menu/SavedGame.h"
#include "form/menu/TrainingObj.h"
#include "form/menu/WorkGuest.h"
#include "game/UserData.h"
#include "library/io/Storage.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "playtest/AdvancedSave.h"
#include "support/FlowFixture.h"

namespace kabbit {
namespace {

class MainMenuTest : public FlowFixture {
protected:
    // The cast to a reference throws when the first list isn't the side list, so a wrong screen on
    // top fails the test at once.
    static ScrollListOf<Menu>& SideList() { return dynamic_cast<ScrollListOf<Menu>&>(*Top().ScrollLists().at(0)); }

    static std::vector<int> Entries() {
        std::vector<int> types;
        for (const Menu& row : SideList().list_) types.push_back(row.type_);
        return types;
    }

    static void ClearStage(StageData& stage) { stage.clear_.assign(stage.clear_.size(), true); }

    // Waits for the menu to be on top and then one frame more, so that the next key or tap reaches
    // it.
    void CloseChild() {
        dynamic_cast<SubForm&>(Top()).Back();
        ASSERT_TRUE(driver.WaitFor("main_menu"));
        driver.Wait();
    }
};

TEST_F(MainMenuTest, ANewPlayerSeesTheBasicsAndNoNotice) {
    OpenMainMenu();
    EXPECT_EQ(Entries(), (std::vector<int>{Menu::StageSelect, Menu::Continue, Menu::Shop, Menu::BattleState,
                                           Menu::Config, Menu::Credit}));
    EXPECT_TRUE(Stage(0).open_);
    EXPECT_FALSE(Stage(1).open_);
    EXPECT_EQ(S::System::Int::Ver111Info(), 1);

    // The same point opens the photo in the next test, where all stages are cleared.
    driver.Tap(164, 160);
    EXPECT_EQ(driver.Screen(), "main_menu") << "the photo is for those who have cleared everything";
}

TEST_F(MainMenuTest, EveryEntryAndIconOpensItsScreenAndComesBack) {
    playtest::MakeAdvancedSave();
    for (StageData& stage : Xls::StageDataList()) ClearStage(stage);
    OpenMainMenu();

    // Follows the order of the entries, as Down moves one row each time. The null stands for
    // Continue, which is stepped over without being opened.
    const char* const rows[] = {"stage_select", nullptr,   "shop",         "training", "enhance_equip", "carpenter",
                                "collection",   "picture", "battle_state", "config",   "credit"};
    for (const char* screen : rows) {
        if (screen) {
            driver.Key(platform::Key::Return);
            driver.Wait(30);
            ASSERT_EQ(driver.Screen(), screen);
            CloseChild();
        }
        driver.Key(platform::Key::Down);
    }

    const struct {
        float x, y;
        const char* screen;
    } buttons[] = {{266, 160, "gacha"},    {300, 160, "mail"},     {232, 160, "achieve"},
                   {198, 160, "item_box"}, {162, 70, "carpenter"}, {164, 160, "photo"}};
    for (const auto& button : buttons) {
        driver.Tap(button.x, button.y);
        driver.Wait(30);
        ASSERT_EQ(driver.Screen(), button.screen);
        CloseChild();
    }
}

TEST_F(MainMenuTest, AChildRunsOnceTheLastRowIsOut) {
    OpenMainMenu();
    auto& menu = dynamic_cast<MenuForm&>(Top());
    driver.Press(50, 39);
    driver.Release();
    ASSERT_EQ(driver.Screen(), "stage_select");
    // The child is on top from the start but stands still while the menu's rows slide out: after
    // 12 frames it still waits, and at the next one it runs.
    driver.Wait(12);
    EXPECT_FALSE(menu.IsChildRunning());
    driver.Wait();
    EXPECT_TRUE(menu.IsChildRunning());
}

TEST_F(MainMenuTest, AnEntryJustBoughtIsSelected) {
    OpenMainMenu();
    // The level is set behind the menu's back, so the list has to be built again before the new
    // entry can be selected.
    Xls::ShopDataList()[ShopData::ID_OPEN_PICTURE_BOOK].lv_ = 1;
    dynamic_cast<MenuForm&>(Top()).SetMainMenuScrollList(Menu::Picture);
    EXPECT_EQ(SideList().GetSelectItem()->type_, Menu::Picture);
}

TEST_F(MainMenuTest, TheNoticeTheStampAndTheTraineesComeInThatOrder) {
    playtest::MakeAdvancedSave();
    S::System::Int::SetVer111Info(0);
    User().Update();
    // Three days later both a stamp and the end of the training are due, together with the notice
    // reset above. Each form popped must uncover the next one in the order.
    driver.Clock(3 * 24 * 3600);
    driver.StartGame();
    ASSERT_EQ(driver.Screen(), "info");

    S::System::Int::SetVer111Info(1);
    Top().Pop();
    ASSERT_TRUE(driver.WaitFor("stamp_sheet", 5));

    // A stamp time far in the future makes the card count as stamped, so it doesn't come up again
    // before the trainees.
    User().dailyStampSheet_->lastGetTime_ = 99991231;
    Top().Pop();
    EXPECT_TRUE(driver.WaitFor("unit_lvup", 5));
}

TEST_F(MainMenuTest, ContinueStaysInTheMenuWhenTheGameRecordIsMissingOrDamaged) {
    AppData::GetInstance().NewGame(0, 0);
    driver.Restart();
    OpenMainMenu();
    // A refusal means three things: the menu stays on top, no game form is left behind, and the
    // log tells the reason.
    const auto expectRefusal = [&](const char* reason) {
        TapMenuRow(1);
        Choose(DEPART);
        EXPECT_EQ(driver.Screen(), "main_menu");
        EXPECT_FALSE(AppData::GetInstance().frmGame_);
        EXPECT_TRUE(host.HasLogged(reason));
    };

    // Read before the file is removed, because half of these bytes serve as the damaged record
    // below.
    Bytes record = *Storage::ReadRecord(AppData::SAVE_1);
    temp.Remove("Save/1");
    expectRefusal("the game record is missing");

    record.resize(record.size() / 2);
    Storage::WriteRecord(AppData::SAVE_1, record);
    expectRefusal("the game record is damaged");

    // The two refusals must not block a fresh departure.
    Depart();
}

TEST_F(MainMenuTest, ANoteThatNamesNoStagePartIsNoSavedGame) {
    // A note holds stage, day and part. These are empty, too short, or name a stage, part or day
    // out of range, or no numbers at all.
    for (const char* note : {"", "0_0", "999_0_0", "0_0_99", "0_-1_0", "a_b_c"}) {
        S::System::String::SetSaveInfo(note);
        EXPECT_FALSE(SavedGame::Find()) << note;
    }
    // Days count from 0, so with 3 days in part 1 day 1 isn't the last and day 2 is.
    Stage().days_.at(1) = 3;
    S::System::String::SetSaveInfo("0_1_1");
    EXPECT_FALSE(SavedGame::Find().value().IsLastDay());
    S::System::String::SetSaveInfo("0_2_1");
    EXPECT_TRUE(SavedGame::Find().value().IsLastDay());
}

TEST_F(MainMenuTest, BadgesCountOnlyWhatTheirScreensWouldShow) {
    // The same count adds nothing here but adds one for gasAchieve_ below, so the badge has to
    // follow what the screen lists.
    User().aurenAchieve_.achieveCount_ = 1000;
    EXPECT_EQ(MenuBadges::AchieveCount(), 0);
    User().gasAchieve_.achieveCount_ = 1000;
    EXPECT_EQ(MenuBadges::AchieveCount(), 1);

    EnemyModel& enemy = Xls::EnemyModelList()[0];
    // An enemy's count matters once it is both open and collected: the total stays at 1 here and
    // becomes 2 after the next line.
    enemy.achieveCount_ = 1000;
    EXPECT_EQ(MenuBadges::AchieveCount(), 1);
    enemy.open_ = enemy.getCollection_ = true;
    EXPECT_EQ(MenuBadges::AchieveCount(), 2);
    EXPECT_TRUE(MenuBadges::HasNews(Menu::Picture));
    EXPECT_TRUE(MenuBadges::HasNews(Menu::Collection));

    // This flag takes the enemy out of the news of both books, although its other values are
    // unchanged.
    enemy.isNotResist_ = true;
    EXPECT_FALSE(MenuBadges::HasNews(Menu::Picture));
    EXPECT_FALSE(MenuBadges::HasNews(Menu::Collection));
}

// The home scene

TEST_F(MainMenuTest, ThePanelsWrapBothWaysAndTheirEarningsAreSaved) {
    playtest::MakeAdvancedSave();
    OpenMainMenu();
    User().SetMoney(0);
    User().SetTicket(0);
    // Both amounts are exact in binary, so the sums can be compared without a tolerance after
    // saving and loading.
    User().work_[Work::TYPE_MONEY].SetValue(12.25f);
    User().work_[Work::TYPE_TICKET].SetValue(3.5f);
    const auto tapPanelButton = [&] { driver.Tap(162, 42); };

    driver.Tap(166, 120);
    tapPanelButton();
    ASSERT_EQ(driver.Screen(), "training");
    driver.Wait(30);
    CloseChild();

    // Each round moves one panel on and presses its button twice. The second press must not pay
    // again, so the totals stay at 12.25 and 3.5.
    for (int panel = 0; panel < 2; ++panel) {
        driver.Tap(298, 120);
        tapPanelButton();
        tapPanelButton();
    }
    driver.Restart();
    driver.SkipToTitle();
    EXPECT_EQ(User().Money(), 12.25f);
    EXPECT_EQ(User().Ticket(), 3.5f);
    EXPECT_EQ(User().work_[Work::TYPE_MONEY].Value(), 0);
}

TEST_F(MainMenuTest, ATrainingStartedJustBeforeQuittingIsOverOnReturn) {
    Xls::ShopDataList()[ShopData::ID_OPEN_STRENGTH].lv_ = 1;
    User().SetMoney(10000);
    OpenMainMenu();
    driver.Tap(162, 42);
    driver.Wait(30);
    driver.Key(platform::Key::Return);
    // The price paid proves that the training has begun before the game quits.
    ASSERT_LT(User().Money(), 10000);

    driver.Quit();
    // The day passes while the game is closed, so the end of the training has to be worked out
    // from the clock on return.
    driver.Clock(24 * 3600);
    driver.Restart();
    driver.StartGame();
    EXPECT_TRUE(driver.WaitFor("unit_lvup", 5));
}

TEST_F(MainMenuTest, TheTrainingGroundLosesAUnitAtOnceAndGainsOneAtTheNextPick) {
    FighterModel& first = Xls::FighterModelList()[0];
    first.LvupStart();
    TrainingObj ground;
    ASSERT_TRUE(ground.objs_[0]);
    EXPECT_FALSE(ground.objs_[1]);

    first.LvupEnd();
    Xls::FighterModelList()[1].LvupStart();
    // One update is enough to remove the unit whose training ended, while the new trainee doesn't
    // take its place yet.
    ground.Update();
    EXPECT_FALSE(ground.objs_[0]);

    // Runs 660 updates, long enough for the next pick, which puts unit 1 into the freed first
    // slot.
    for (int frame = 0; frame < 20 * 33; ++frame) ground.Update();
    EXPECT_EQ(ground.objs_[0].value().Model().id_, 1);
}

TEST_F(MainMenuTest, EveryCustomerCrossesTheStreetAndLeaves) {
    for (int i = 0; i < 50; ++i) {
        WorkGuest::Obj guest;
        // The limit of 1000 keeps a guest that never leaves from hanging the test. A crossing has
        // to take more updates than the box is wide, and fewer than 330.
        int updates = 0;
        while (updates < 1000 && guest.Update()) ++updates;
        EXPECT_GT(updates, WorkGuest::BOX_W);
        EXPECT_LT(updates, 330);
    }
}

// Stage select and departure

TEST_F(MainMenuTest, BackLeadsOutOneStepAtATimeAndTheDialogTakesItsButtonsAlong) {
    OpenMainMenu();
    TapMenuRow(0);
    TapTwice(160, 75);
    driver.Tap(160, 45);
    // Counted before the dialog opens. The dialog adds two buttons and has to remove them again; a
    // second visit shows that none pile up.
    const std::size_t buttons = Top().Buttons().size();
    for (int visit = 0; visit < 2; ++visit) {
        driver.Tap(160, 45);
        EXPECT_EQ(Top().Buttons().size(), buttons + 2);
        Choose(STAY);
        EXPECT_EQ(Top().Buttons().size(), buttons);
    }

    // The first step back stays within stage select, and the second leaves it for the menu.
    driver.Tap(160, 165);
    driver.Wait(30);
    EXPECT_EQ(driver.Screen(), "stage_select");
    driver.Tap(105, 165);
    EXPECT_TRUE(driver.WaitFor("main_menu", 30));
}

TEST_F(MainMenuTest, TheNewestPartOfTheNewestStageComesFirst) {
    // Clearing stage 0 opens stage 1, whose first part is cleared too. The departure therefore
    // proposes stage 1, part 1, and the note begins at day 0: "1_0_1".
    ClearStage(Stage(0));
    Stage(1).clear_[0] = true;
    S::System::Int::SetVer111Info(1);
    OpenMainMenu();
    EXPECT_FALSE(Stage(2).open_);
    Depart();
    EXPECT_EQ(S::System::String::SaveInfo(), "1_0_1");
}

TEST_F(MainMenuTest, TheDifficultyWrapsBothWays) {
    playtest::MakeAdvancedSave();
    User().enemyAddLv_ = 0;
    OpenMainMenu();
    OpenDeparture();
    driver.Tap(66, 25);
    // With a maximum of 1, a wrap and a plain step would end on the same value and prove nothing.
    ASSERT_GT(UserData::EnemyAddLvMax(), 1);
    EXPECT_EQ(User().enemyAddLv_, UserData::EnemyAddLvMax());
    driver.Tap(256, 25);
    EXPECT_EQ(User().enemyAddLv_, 0);
}

TEST_F(MainMenuTest, TheRankingIsOfferedOnceTheStageHasAScore) {
    OpenMainMenu();
    TapMenuRow(0);
    driver.Tap(160, 45);
    driver.Tap(240, 165);
    EXPECT_EQ(driver.Screen(), "stage_select");

    Stage().SetScore(0, 100);
    // Gives the screen a frame to notice the score before the same spot is tapped again.
    driver.Wait();
    driver.Tap(240, 165);
    EXPECT_EQ(driver.Screen(), "net_rank");
}

}  // namespace
}  // namespace kabbit
