/*
 * Drives the real screens by taps at fixed view coordinates and waits for slides and counts to
 * finish before the next step. Each step starts from the screen where the one before it ended:
 * OpenMainMenu comes first, then Depart or Continue, then EndDay and WatchResult. The accessors
 * fetch the current object from the singletons on each call, so they follow a replaced screen or
 * player.
 */
#include "support/FlowFixture.h"

#include "data/StageData.h"
#include "form/FormManager.h"
#include "form/GameForm.h"
#include "game/PlayerData.h"
#include "main/AppData.h"
#include "main/Xls.h"

namespace kabbit {
namespace {

constexpr int SLIDE_FRAMES = 30;
constexpr int RESULT_FRAMES = 150;

}  // namespace

void FlowFixture::OpenMainMenu() {
    driver.StartGame();
    ASSERT_EQ(driver.Screen(), "main_menu");
    driver.Wait(SLIDE_FRAMES);
}

void FlowFixture::TapMenuRow(int row) {
    // Rows are 30 apart: row 0 is tapped at y 39, row 1 at 69.
    driver.Tap(50, 39 + 30 * row);
    driver.Wait(SLIDE_FRAMES);
}

void FlowFixture::OpenDeparture() {
    TapMenuRow(0);
    ASSERT_EQ(driver.Screen(), "stage_select");
    TapTwice(160, 45);
}

void FlowFixture::TapTwice(float x, float y) {
    driver.Tap(x, y);
    driver.Tap(x, y);
}

void FlowFixture::Depart() {
    OpenDeparture();
    Choose(DEPART);
    ASSERT_TRUE(WaitForBattle(GameForm::STATE_PLAY));
}

void FlowFixture::Continue() {
    TapMenuRow(1);
    Choose(DEPART);
    ASSERT_TRUE(WaitForBattle(GameForm::STATE_PLAY));
}

bool FlowFixture::WaitForBattle(int state, int patience) {
    // The screen's name is tested first, because Battle() dereferences the form without a check.
    return driver.WaitUntil([&] { return driver.Screen() == "battle" && Battle().state_ == state; }, patience);
}

void FlowFixture::EndDay() {
    Player().time_ = 0;
    driver.Wait();
}

void FlowFixture::WatchResult() {
    ASSERT_TRUE(driver.WaitFor("result"));
    driver.Wait(RESULT_FRAMES);
}

MyFormBase& FlowFixture::Top() {
    // Throws std::bad_cast when the top form is of another kind.
    return dynamic_cast<MyFormBase&>(*FormManager::GetInstance().GetTopForm());
}

GameForm& FlowFixture::Battle() {
    return *AppData::GetInstance().frmGame_;
}

PlayerData& FlowFixture::Player() {
    return *AppData::GetInstance().player_;
}

UserData& FlowFixture::User() {
    return *AppData::GetInstance().user_;
}

StageData& FlowFixture::Stage(int id) {
    return Xls::StageDataList()[id];
}

}  // namespace kabbit
