/*
 * Goes from the end of a battle day through the result and upgrade screens to the next day or the
 * main menu, and checks pay, records, mails, upgrades and saves. WinWith ends the day with given
 * resources and watches the result; TapResultButton then leads to "stage_clear" after the first
 * day and to the main menu after the last. Other tests call RecordClear, SaveAchievePoint or
 * LvupObject directly on the same shared state.
 */
#include "data/ChipModel.h"
#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "data/TerrainModel.h"
#include "form/GameForm.h"
#include "form/SubForm.h"
#include "form/upgrade/LvupObject.h"
#include "game/DayRecord.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "support/FlowFixture.h"

namespace kabbit {
namespace {

/// In play on the first of the two days of the first stage part.
class EndOfDayTest : public FlowFixture {
protected:
    EndOfDayTest() {
        // With two days, day 0 leads on to another day and day 1 is the last. The length has to be
        // set before Depart starts the battle.
        Stage().days_.at(0) = 2;
        User().flags_[UserData::FLAG_TUTORIAL] = true;
        OpenMainMenu();
        Depart();
    }

    // Needs a running battle. It returns with the result on screen and its button not yet tapped,
    // so a test can look at what was paid before anything is recorded.
    void WinWith(float money, float wood, float stone, int score) {
        Player().SetMoney(money);
        Player().SetWood(wood);
        Player().SetStone(stone);
        Player().enemyScore_ = score;
        EndDay();
        WatchResult();
    }

    // Cells are 62 units apart across and 48 down: column 3 of row 1 is tapped at (250, 98).
    void TapCell(int column, int row) { driver.Tap(64 + 62 * column, 50 + 48 * row); }
};

TEST_F(EndOfDayTest, TheLastDayPaysForLeftoversAndRecordsTheClear) {
    std::vector<std::string> posts;
    host.SetHttpHandler([&](const std::string&, const auto& field) {
        posts.push_back(field->value);
        return std::string("OK\n\n");
    });
    S::Game::Int::SetDay(1);
    Stage().lvMin_ = 20;
    Player().enemyTotalScore_ = 100;
    Player().stageScore_.gas_ = 2;
    WinWith(7, 4, 1, 23);
    // The 7 left over goes to the user in full, with 70 as the last day's bonus. The player's own
    // balance is emptied, so the same money can't be paid twice.
    EXPECT_NEAR(User().Money(), 7 + 70, 0.01);
    EXPECT_EQ(Player().Money(), 0);
    EXPECT_FALSE(Stage().clear_[0]) << "nothing is recorded before the button";

    TapResultButton();
    ASSERT_TRUE(driver.WaitFor("main_menu"));
    // The 100 points of earlier days and today's 23 are sent as one total, which is also the score
    // recorded below.
    EXPECT_EQ(posts, std::vector<std::string>{"0,123"});

    driver.Restart();
    driver.SkipToTitle();
    EXPECT_TRUE(Stage().clear_[0]);
    EXPECT_EQ(Stage().Score(0), 123);
    EXPECT_EQ(User().gasAchieve_.achieveCount_, 2);
    EXPECT_EQ(User().mail_.size(), 1u);
    EXPECT_EQ(S::System::String::SaveInfo(), "");
}

TEST_F(EndOfDayTest, AWorseClearLowersNoRecordAndGetsThePlainMail) {
    User().enemyAddLv_ = 3;
    RecordClear(Stage(), 0, 500, User());
    User().enemyAddLv_ = 1;
    RecordClear(Stage(), 0, 400, User());
    EXPECT_EQ(Stage().Score(0), 500);
    EXPECT_EQ(Stage().maxDifficult_[0], 3);
    // The last argument tells the mails apart: 1 for the clear that set the records, 0 for the one
    // that fell short of them.
    EXPECT_EQ(User().mail_.at(0).arg_, (std::vector{0, 0, 1}));
    EXPECT_EQ(User().mail_.at(1).arg_, (std::vector{0, 0, 0}));
}

TEST_F(EndOfDayTest, UpgradesAndLeftoversReachTheNextDayAndSurviveQuitting) {
    Player().auren_.add_ = 2;
    WinWith(5, 3.5f, 1, 40);
    EXPECT_NEAR(User().Money(), 5, 0.01) << "only the last day pays a bonus";
    TapResultButton();
    ASSERT_EQ(driver.Screen(), "stage_clear");

    TapCell(0, 0);
    EXPECT_EQ(Player().point_[Point::FOOD].lv_, 1) << "the first tap only marks";
    TapCell(0, 0);
    for (const int column : {0, 3, 1, 0}) {
        // The field, the blank, the tree, and the field again, for which the wood no longer suffices.
        TapCell(column, 1);
        TapCell(column, 1);
    }
    TapNextDay();
    ASSERT_TRUE(WaitForBattle(GameForm::STATE_START, 0));

    // Runs twice, right after the change of day and again after a restart, so what is in memory
    // and what was saved must agree. The upgrades took 3 of the 3.5 wood, and the first day's
    // score of 40 has become the total.
    const auto expectSecondDay = [] {
        EXPECT_EQ(S::Game::Int::Day(), 1);
        EXPECT_EQ(Player().point_[Point::FOOD].lv_, 2);
        EXPECT_EQ(Xls::ChipModelList()[ChipModel::TYPE_FIELD].lv_, 2);
        EXPECT_EQ(Xls::ChipModelList()[ChipModel::TYPE_TREE].lv_, 2);
        EXPECT_EQ(Player().Wood(), 0.5f);
        EXPECT_EQ(Player().Stone(), 1);
        EXPECT_EQ(Player().auren_.add_, 2);
        EXPECT_EQ(Player().enemyTotalScore_, 40);
        EXPECT_NEAR(User().Money(), 5, 0.01);
    };
    expectSecondDay();
    driver.Restart();
    OpenMainMenu();
    Continue();
    expectSecondDay();
}

TEST_F(EndOfDayTest, TouchingACellReplacesTheIntroductionByItsExplanation) {
    WinWith(0, 0, 0, 0);
    TapResultButton();
    const auto explanation = [&] {
        const platform::Bitmap frame = driver.Capture();
        // One line of pixels through the explanation, at logical height 132, stands for its text:
        // other words give other pixels.
        std::vector<int> line;
        for (int x = 90; x < 870; ++x) line.push_back(frame.Rgb(x, 396));
        return line;
    };
    const std::vector<int> introduction = explanation();
    TapCell(1, 0);
    EXPECT_NE(explanation(), introduction);
    TapCell(3, 1);
    EXPECT_EQ(explanation(), introduction) << "a blank has nothing to explain";
}

TEST_F(EndOfDayTest, TheGridFollowsTheDeckAfterTheFormationScreen) {
    WinWith(0, 0, 0, 0);
    TapResultButton();
    const auto cells = [] { return Top().ScrollLists().at(0)->Max(); };
    // Max counts blank cells as well, so removing two units below takes away four cells.
    EXPECT_EQ(cells(), 12);

    TapTwice(90, 168);
    ASSERT_EQ(driver.Screen(), "formation");
    for (const int unit : {0, 1}) User().deckManager_.Remove(UnitObj(Xls::FighterModelList()[unit]));
    dynamic_cast<SubForm&>(Top()).Pop();
    driver.Wait(2);
    EXPECT_EQ(cells(), 8);
}

TEST_F(EndOfDayTest, AUnitsBonusLevelsCostStoneAndEachShowsItsOwnPopup) {
    upgrade::LvupObject cell(&Xls::FighterModelList()[0]);
    for (const float price : {1, 1, 2, 3}) {
        EXPECT_EQ(cell.Cost().amount, price);
        // A tenth too little must be refused, and the exact price accepted.
        Player().SetStone(price - 0.1f);
        EXPECT_FALSE(cell.CheckLvUP());
        Player().SetStone(price);
        EXPECT_TRUE(cell.CheckLvUP());
        cell.LvUP();
        cell.Update();
    }
    EXPECT_EQ(cell.Lv(), 5);
    // The first popup has now had 4 + 17 = 21 updates and is gone; the second has had 20 and
    // remains, with the two after it.
    for (int i = 0; i < 17; ++i) cell.Update();
    EXPECT_EQ(cell.lvupFrame_.size(), 3u);
}

TEST_F(EndOfDayTest, FiguresAreMailedOnceAndOnlyAtFullDifficulty) {
    StageScore& score = Player().stageScore_;
    score.enemyCount_[0] = score.enemyCount_[1] = score.terrainCount_[0] = score.magicCount_[0] = 2;
    // Keeps enemy 1 out of it: despite its count of 2 it gets neither progress nor a mail.
    Xls::EnemyModelList()[1].isNotResist_ = true;
    Xls::ShopDataList()[ShopData::ID_OPEN_COLLECTION].lv_ = 1;

    // One level below full difficulty the counts and the opened entries are recorded, but no
    // figure is mailed.
    User().enemyAddLv_ = UserData::EnemyAddLvFull() - 1;
    SaveAchievePoint(score, User());
    EXPECT_TRUE(User().mail_.empty());
    EXPECT_TRUE(Xls::EnemyModelList()[0].open_);
    EXPECT_TRUE(Xls::TerrainModelList()[0].pictureOpen_);
    EXPECT_TRUE(Xls::MagicDataList()[0].open_);

    ++User().enemyAddLv_;
    SaveAchievePoint(score, User());
    // The repeated call must send no second mail, yet it still counts: three calls of 2 each give
    // enemy 0 its 6.
    SaveAchievePoint(score, User());
    ASSERT_EQ(User().mail_.size(), 2u);
    EXPECT_EQ(User().mail_[0].type_, Mail::TYPE_FIGURE);
    EXPECT_EQ(User().mail_[1].type_, Mail::TYPE_TERRAIN);
    EXPECT_EQ(Xls::EnemyModelList()[0].achieveCount_, 6);
    EXPECT_EQ(Xls::EnemyModelList()[1].achieveCount_, 0);
}

}  // namespace
}  // namespace kabbit
