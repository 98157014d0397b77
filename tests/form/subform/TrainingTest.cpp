/*
 * Follows a unit's training from its start in the list, through shortening with stamina or items,
 * to the report whose confirmation raises the level. Trainings are started either by tapping rows,
 * which costs money, or directly on the unit, which does not. The level, the training state and
 * the mail all live in the user's data and the tables, so Restart() shows whether a step was
 * saved. The last test covers the special training, which sells abilities.
 */
#include "data/Ability.h"
#include "data/FighterModel.h"
#include "data/ItemData.h"
#include "data/ShopData.h"
#include "main/Xls.h"
#include "support/MenuFixture.h"

namespace kabbit {
namespace {

// In milliseconds, the unit of LvUpTime().
constexpr int MINUTE = 60'000;

/// Nobody is training, and the first training item is the only one owned. A training at level 40 takes 200 minutes.
class TrainingTest : public MenuFixture {
protected:
    // Level 1 everywhere and no training boost keep prices and durations at their base values, and
    // an empty mailbox lets the tests count the mails from zero.
    TrainingTest() {
        for (FighterModel& unit : Xls::FighterModelList()) {
            unit.lvupState_ = FighterModel::LvupState::None;
            unit.baseLv_ = 1;
        }
        for (ItemData& item : Xls::ItemDataList()) item.SetNum(0);
        Tonic().SetNum(1);
        ShopData::Types[ShopData::TRAINING_BOOST].front()->lv_ = 0;
        User().mail_.clear();
    }

    static FighterModel& Unit(int id) { return Xls::FighterModelList()[id]; }
    static ItemData& Tonic() { return Xls::ItemDataList()[0]; }
    // Adding the whole duration ends a training at once. The levels stay as they were, since they
    // rise only when the report is confirmed.
    static void FinishTraining(int units) {
        for (int id = 0; id < units; ++id) {
            Unit(id).LvupStart();
            Unit(id).AddLvupTime(Unit(id).LvUpTimeMax());
        }
    }

    void OpenList() {
        Open(SubForm::CreateTraining(nullptr));
        driver.Tap(160, 74);
    }
    // Rows are 30 points apart, so row 2 is tapped at y = 105.
    void SelectRow(int row) { TapTwice(160, 45 + 30 * row); }
    /// Of a dialog with three rows.
    void UseDialogRow(int row) { TapTwice(160, 69 + 21 * row); }
    void TapThrough(int stages) {
        for (int i = 0; i < stages; ++i) driver.Tap(10, 10);
    }
};

TEST_F(TrainingTest, ATrainingRunsWhileTheGameIsClosedAndCountsOnceItsReportIsConfirmed) {
    User().SetMoney(100);
    OpenList();
    SelectRow(1);
    EXPECT_EQ(User().Money(), 0);

    // The first pass leaves the report unconfirmed. In the second pass the level must therefore
    // still be 1 after the restart, and the report must come up again.
    for (const bool confirm : {false, true}) {
        driver.Clock(301);
        Restart();
        EXPECT_EQ(Unit(1).baseLv_, 1);
        Open(SubForm::CreateTraining(nullptr));
        ASSERT_TRUE(driver.WaitFor("unit_lvup", 10));
        // Long enough for the report's animations to end, so that a single tap confirms instead of
        // skipping.
        driver.Wait(120);
        if (confirm) driver.Tap(160, 142);
    }
    Restart();
    EXPECT_EQ(Unit(1).baseLv_, 2);
    EXPECT_FALSE(Unit(1).IsLvupActive());
    EXPECT_EQ(User().mail_.size(), 1U);
}

TEST_F(TrainingTest, RefusesTheCappedTheDearAndThoseAlreadyAway) {
    Unit(0).baseLv_ = ShopData::StrengthMax();
    Unit(1).LvupStart();
    // With neither item nor stamina there is nothing to shorten unit 1's training with, so tapping
    // its row opens no dialog that would catch the later taps.
    Tonic().SetNum(0);
    User().stamina_.SetValue(0);
    OpenList();
    SelectRow(0);
    SelectRow(1);
    EXPECT_EQ(User().Money(), 60000);

    // A level 1 training costs 100, so 99 must be refused and 100 accepted.
    User().SetMoney(99);
    SelectRow(2);
    EXPECT_FALSE(Unit(0).IsLvupActive() || Unit(2).IsLvupActive());
    User().SetMoney(100);
    SelectRow(2);
    EXPECT_TRUE(Unit(2).IsLvupActive()) << "no dialog has opened";
}

TEST_F(TrainingTest, StaminaAndItemsShortenATrainingWhileTheyLast) {
    Unit(0).baseLv_ = 40;
    Unit(0).LvupStart();
    User().stamina_.SetValue(1);
    OpenList();
    SelectRow(0);
    // Each row is used twice but there is one stamina and one item, so the second use has no
    // effect: 200 - 30 - 60 = 110 minutes remain, give or take the time the test itself takes.
    for (const int row : {0, 0, 1, 1}) UseDialogRow(row);

    Restart();
    EXPECT_NEAR(Unit(0).LvUpTime(), (200 - 30 - 60) * MINUTE, MINUTE);
    EXPECT_EQ(User().stamina_.Value(), 0);
    EXPECT_EQ(Tonic().Num(), 0);
}

TEST_F(TrainingTest, ShorteningToTheEndBringsTheReportAndThenTheList) {
    Unit(0).LvupStart();
    OpenList();
    SelectRow(0);
    UseDialogRow(1);
    ASSERT_TRUE(driver.WaitFor("unit_lvup", 5));
    TapThrough(4);
    driver.Tap(160, 142);
    ASSERT_TRUE(driver.WaitFor("training", 5));
    // The list is back and the unit is now level 2, so the same row starts the next training, at
    // 102 instead of 100.
    SelectRow(0);
    EXPECT_EQ(User().Money(), 60000 - 102);
}

TEST_F(TrainingTest, ThreeUnitsReportOneByOneAndFourInAList) {
    FinishTraining(3);
    Open(User().CheckLvupEnd());
    for (int id = 0; id < 3; ++id) {
        ASSERT_TRUE(driver.WaitFor("unit_lvup", 5));
        // The report has four stages to skip. Three are tapped away here, so the first tap on the
        // button still goes to the fourth and the next one confirms.
        TapThrough(3);
        driver.Tap(160, 142);
        EXPECT_EQ(Unit(id).baseLv_, 1) << "that tap only skipped the last animation";
        driver.Tap(160, 142);
        EXPECT_EQ(Unit(id).baseLv_, 2);
    }
    ASSERT_TRUE(driver.WaitFor("title", 5));

    FinishTraining(4);
    Open(User().CheckLvupEnd());
    TapThrough(3);
    // Tapping a row must not leave the list; the button below closes it and confirms all four at
    // once.
    SelectRow(0);
    ASSERT_EQ(driver.Screen(), "lvup_list");
    driver.Tap(160, 165);
    Restart();
    // The first three units were already at level 2 from their single reports, the fourth was at
    // 1. Each confirmed training sent one mail: 3 + 4 = 7.
    for (int id = 0; id < 4; ++id) EXPECT_EQ(Unit(id).baseLv_, id < 3 ? 3 : 2);
    EXPECT_EQ(User().mail_.size(), 7U);
}

TEST_F(TrainingTest, SpecialTrainingSellsTheLockedAbilitiesFromLevelTwenty) {
    // Unit 0 is one level too low to be listed, which puts unit 1 in row 0.
    Unit(0).baseLv_ = Ability::OPEN_LV - 1;
    Unit(1).baseLv_ = Ability::OPEN_LV;
    const std::vector<bool> untouched = Unit(0).abilityOpen_;
    const std::size_t slots = Unit(1).ability_.size();
    int total = 0;
    for (const int ability : Unit(1).ability_) total += Xls::AbilityList()[ability].cost_;
    // One short of the full price, so the last purchase must fail until the missing coin is added.
    User().SetMoney(total - 1);
    Open(SubForm::CreateTraining(nullptr));
    driver.Tap(160, 106);
    ASSERT_EQ(driver.Screen(), "training_sp");

    // Row 0 serves for each purchase, because an ability that has been bought no longer takes up
    // the row.
    for (std::size_t i = 0; i < slots; ++i) SelectRow(0);
    EXPECT_FALSE(Unit(1).abilityOpen_.back());
    User().SetMoney(User().Money() + 1);
    SelectRow(0);
    driver.Key(platform::Key::Return);

    Restart();
    EXPECT_EQ(User().Money(), 0);
    EXPECT_EQ(Unit(1).abilityOpen_, std::vector(slots, true));
    EXPECT_EQ(Unit(0).abilityOpen_, untouched);
}

}  // namespace
}  // namespace kabbit
