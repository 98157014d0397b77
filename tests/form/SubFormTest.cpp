/*
 * Puts minimal menus, dialogs, a scene change and a talk on the form stack, feeds them taps, keys
 * and frames, and checks when each one updates, draws and closes. BareMenu and PagedScreen count
 * their own calls, which tells a frame that ran a screen's process from one that merely drew it.
 * Hooks such as closeEvent_ are set on the reference that Open returns.
 */
#include "form/FormManager.h"
#include "form/MenuForm.h"
#include "form/SubForm.h"
#include "form/Talk.h"
#include "library/ui/Graphics.h"
#include "main/R.h"
#include "support/GameFixture.h"

namespace kabbit {
namespace {

/// A main menu whose entries slide in no time.
class BareMenu : public MenuForm {
public:
    int badgeUpdates = 0;

private:
    void SetMenuNew() override { ++badgeUpdates; }
    void SetMainMenuScrollList(int) override {}
    void SetMainStage(int) override {}
    void InitMenu() override {}
    bool CloseMenu() override { return true; }
    bool OpenMenu() override { return true; }
};

/// A blue screen of five pages, with a back button that doesn't slide.
class PagedScreen : public SubForm {
public:
    explicit PagedScreen(MenuForm* parent = nullptr) : SubForm(TYPE_CREDIT, parent) {
        SetProcess(&PagedScreen::InitPaged, &PagedScreen::ProPaged, &PagedScreen::DrawPaged);
    }

    int updates = 0;
    int page = 0;

private:
    void InitPaged() { CreateBackButton(back_); }

    void ProPaged() {
        ++updates;
        PageLR(page, 5);
    }

    void DrawPaged(Graphics& g) {
        g.SetColor(0, 0, 255);
        g.FillRect(0, 0, 320, 180);
        back_->Draw(g, 0, 0);
    }

    ButtonPtr back_;
};

class SubFormTest : public GameFixture {
protected:
    // A capture has three pixels to a logical unit, so (950, 10) lies near the top right corner,
    // well clear of the back button.
    bool ShowsBlue() { return driver.Capture().Rgb(950, 10) == 0x0000FF; }
};

TEST_F(SubFormTest, AChildRunsAndTakesTouchesOnlyBetweenItsSlides) {
    BareMenu& menu = Open(std::make_shared<BareMenu>());
    PagedScreen& child = Open(std::make_shared<PagedScreen>(&menu));
    int closes = 0;
    child.closeEvent_ = [&closes] { ++closes; };
    EXPECT_EQ(child.SlideX(), 320);

    // The back button lies under this tap, but the child is still sliding in, so the tap must have
    // no effect.
    driver.Tap(10, 10);
    ASSERT_TRUE(driver.WaitUntil([&] { return menu.IsChildRunning(); }, 13));
    EXPECT_EQ(child.SlideX(), 0);
    EXPECT_EQ(child.updates, 0);
    EXPECT_EQ(menu.badgeUpdates, 0);

    // With the save gone, its presence at the end shows that closing the child wrote a new one.
    temp.Remove("Save/0");
    driver.Tap(10, 10);
    // Read after the tap that starts the slide out; the next tap and the rest of the slide must
    // leave it unchanged.
    const int updates = child.updates;
    driver.Tap(10, 10);
    EXPECT_GT(child.SlideX(), 0);
    ASSERT_TRUE(driver.WaitFor("main_menu", 9));
    EXPECT_EQ(child.updates, updates);
    EXPECT_EQ(menu.badgeUpdates, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(temp.Exists("Save/0"));
}

TEST_F(SubFormTest, PagesWrapBothWaysAndAScreenWithoutParentPopsAtOnce) {
    PagedScreen& screen = Open(std::make_shared<PagedScreen>());
    driver.Key(platform::Key::Left);
    EXPECT_EQ(screen.page, 4);
    driver.Key(platform::Key::Right);
    EXPECT_EQ(screen.page, 0);
    driver.Tap(10, 10);
    EXPECT_EQ(driver.Screen(), "title");
}

TEST_F(SubFormTest, TheSceneChangeSwapsScreensWhileItsStripesHideEverything) {
    const auto now = std::make_shared<PagedScreen>();
    const auto next = std::make_shared<PagedScreen>();
    Open(now);
    Open(SubForm::CreateSceneChange(now, next));
    EXPECT_FALSE(ShowsBlue()) << "a covered screen is not drawn";

    // forceDraw_ turns true on the incoming screen at the swap, which is when the stripes have to
    // cover everything.
    ASSERT_TRUE(driver.WaitUntil([&] { return next->forceDraw_; }, 17));
    const auto& forms = FormManager::GetInstance().Forms();
    EXPECT_EQ(std::count(forms.begin(), forms.end(), now), 0);
    const platform::Bitmap covered = host.Capture([] { FormManager::GetInstance().Draw(); });
    int gaps = 0;
    for (int y = 0; y < covered.height; ++y) {
        for (int x = 0; x < covered.width; ++x) gaps += covered.Rgb(x, y) != 0xFFC8C8 && covered.Rgb(x, y) != 0xFF8080;
    }
    EXPECT_EQ(gaps, 0);

    ASSERT_TRUE(driver.WaitFor("credit", 17));
    EXPECT_EQ(next->updates, 17);
    driver.Key(platform::Key::Escape);
    EXPECT_TRUE(ShowsBlue()) << "a screen brought in by a scene change stays visible under others";
}

TEST_F(SubFormTest, ADialogAnswerTakesTwoTaps) {
    std::string log;
    // The buttons stand in reverse of the argument order: x = 105 hits the second answer, "no",
    // and x = 216 the first. The log also shows that an answer runs before closeEvent_.
    for (const float x : {105.0f, 216.0f}) {
        SubForm& dialog =
            Open(SubForm::CreateDialog("?", {"yes", [&] { log += "yes "; }}, {"no", [&] { log += "no "; }}));
        dialog.closeEvent_ = [&] { log += "closed "; };
        driver.Tap(x, 155);
        EXPECT_EQ(driver.Screen(), "dialog");
        driver.Tap(x, 155);
        EXPECT_EQ(driver.Screen(), "title");
    }
    EXPECT_EQ(log, "no closed yes closed ");
}

TEST_F(SubFormTest, TheTypewriterCountsCharactersAndCannotBeHurried) {
    // Two lines make a page, and an update types one character: 3 + 2 = 5 updates for the first
    // page, 2 for the next, then 1 for the second text. Touching throughout doesn't speed this up.
    TalkObj talk({TalkText(TALK_KABBIT, {"あいう", "えお", "かき"}), TalkText(9, {"x"})});
    const auto updatesUntilTyped = [&talk] {
        // An update that returns false adds 99, which ends the loop instead of letting it hang.
        int updates = 0;
        while (!talk.IsEnd() && updates < 99) updates += talk.Update(true) ? 1 : 99;
        return updates;
    };
    EXPECT_EQ(updatesUntilTyped(), 5);
    EXPECT_TRUE(talk.Update(false));
    EXPECT_TRUE(talk.IsEnd());
    EXPECT_EQ(talk.CharFrame(), 0);

    EXPECT_TRUE(talk.Update(true));
    EXPECT_EQ(updatesUntilTyped(), 2);
    EXPECT_TRUE(talk.Update(true));
    EXPECT_EQ(talk.Talk().Motion(), nullptr);
    EXPECT_EQ(updatesUntilTyped(), 1);
    EXPECT_FALSE(talk.Update(true));
    EXPECT_FALSE(talk.Update(false));
}

TEST_F(SubFormTest, TheTalkScreenRunsItsHooksAndClosesOnTheLastTap) {
    SubForm& talk = Open(SubForm::CreateTalk(20, TalkText(TALK_YURANE_TALK, {"0123456789"})));
    int frames = 0;
    int closes = 0;
    talk.event_ = [&] { ++frames; };
    talk.closeEvent_ = [&] { ++closes; };
    driver.Tap(160, 150);
    driver.Wait(10);
    // event_ was set after Open, so the 13 calls are 10 from the wait and 3 from the tap before
    // it. That tap came while the text was being typed and closed nothing.
    EXPECT_EQ(frames, 13);
    driver.Tap(160, 150);
    EXPECT_EQ(driver.Screen(), "title");
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace kabbit
