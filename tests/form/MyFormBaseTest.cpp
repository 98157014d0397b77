/*
 * Puts widgets on a scripted form and drives them with touches and host steps. It covers how
 * widgets are registered under ids, how touches reach buttons, lists and arrows, and how forms
 * close. Ids matter because screens rebuild their widgets through the same pointers, and a touch
 * finds its widget by id. The last tests check per-frame costs and counters.
 */
#include <climits>

#include "ext/ui/Toast.h"
#include "form/FormManager.h"
#include "form/MyFormBase.h"
#include "library/ui/Canvas.h"
#include "support/Allocations.h"
#include "support/WidgetFixture.h"

namespace kabbit {
namespace {

class MyFormBaseTest : public WidgetFixture {};

TEST_F(MyFormBaseTest, RebuiltWidgetsKeepTheirIds) {
    ButtonPtr first;
    ButtonPtr second;
    const int firstId = form->CreateButton(first).TouchId;
    EXPECT_EQ(form->CreateButton(second).TouchId, firstId + 1);
    EXPECT_EQ(form->CreateButton(first).TouchId, firstId);

    ScrollListPtr<int> list;
    const std::size_t buttons = form->Buttons().size();
    // The second round rebuilds the list through the same pointer, so it must replace the first
    // one and not add another.
    for (int i = 0; i < 2; ++i) {
        form->CreateScrollList(list, {1, 2}, 1, 10, 10, 10);
        form->CreateButton(*list);
        EXPECT_EQ(list->idCamera_, 100);
    }
    EXPECT_EQ(form->ScrollLists().size(), 1U);
    EXPECT_EQ(form->Buttons().size(), buttons + 1);
}

TEST_F(MyFormBaseTest, TouchValuesGoToButtonHooksFirstAndReadListsByLine) {
    ScrollListPtr<int> grid;
    form->CreateScrollList(grid, std::vector<int>(10), 4, 10, 10, 10, 10, 2);
    EXPECT_TRUE(form->SetTouchValue(grid->valueSelect_, 5));
    EXPECT_EQ(form->GetTouchValue(grid->valueSelect_, 0), 2);
    EXPECT_FALSE(form->SetTouchValue(12345, 1));
    // A list without a divisor reads as 0 and must not divide by it.
    grid->div_ = 0;
    EXPECT_EQ(form->GetTouchValue(grid->valueSelect_, 0), 0);

    ButtonPtr greedy;
    // This hook claims every value, so the list is never asked and its selection stays at 5.
    form->CreateButton(greedy).SetTouchValue = [](int, int) { return true; };
    form->SetTouchValue(grid->valueSelect_, 1);
    EXPECT_EQ(grid->Select(), 5);
}

TEST_F(MyFormBaseTest, TheArrowsActAsTheLeftAndRightKeys) {
    std::string keys;
    form->onUpdate = [&] {
        if (FormBase::IsPushKeyPulse(Canvas::KEY_LEFT)) keys += 'L';
        if (FormBase::IsPushKeyPulse(Canvas::KEY_RIGHT)) keys += 'R';
    };
    for (const bool repeat : {false, true}) {
        Show([&](Graphics& g) { form->DrawLRArrow(g, 100, 90, 100, true, false, repeat); });
        // The arrows sit on either side of the span from 100 to 200. The tap at 150 falls between
        // them and adds no letter, so each round adds LR.
        for (const float x : {82, 150, 220}) Tap(x, 90);
        host.Step();
    }
    EXPECT_EQ(keys, "LRLR");
}

TEST_F(MyFormBaseTest, TheActionButtonClosesItsScreenByDefault) {
    const auto dialog = std::make_shared<ScriptedForm>();
    ButtonPtr back;
    dialog->CreateActionButton(back);
    dialog->onDraw = [&](Graphics& g) { back->Draw(g, 50, 50); };
    form->Push(dialog);
    host.Step(2);
    EXPECT_FALSE(form->IsTopForm());

    // Held down, the button has made its sound but the dialog stays open. Letting go closes it.
    Press(52, 52);
    host.Step(3);
    EXPECT_EQ(host.TakeSounds().size(), 1U) << "the press sound, played after the next update";
    Release();
    EXPECT_TRUE(form->IsTopForm());
}

TEST_F(MyFormBaseTest, AFrameOfWidgetsAllocatesNothingOnceWarm) {
    // 33 bytes in UTF-8, too long for the buffer inside a std::string, so a copy made in a frame
    // would show up as an allocation.
    constexpr const char* LONG_TEXT = "これ以上獲得出来ません";
    ButtonPtr action;
    ScrollListPtr<int> list;
    form->CreateActionButton(action, LONG_TEXT, nullptr);
    form->CreateScrollList(list, std::vector<int>(10), 4, 100, 16, 16)
        .SetRenderScroll([](Graphics& g, int, int, int, bool, int) { Lib::DrawString(g, LONG_TEXT, 0, 0); });
    form->onUpdate = [&] { list->Update(); };
    Show([&](Graphics& g) {
        list->DrawList(g, 0, 0);
        list->DrawScrollBar(g, 100, 0, 64);
        action->Draw(g, 150, 50);
        form->DrawLRArrow(g, 100, 120, 100);
    });
    // The finger stays down, so the measured frame includes the handling of a touch.
    Press(10, 10);
    // Lets buffers and caches reach their size before allocations are counted.
    host.Step(10);

    EXPECT_EQ(CountAllocations([] {
                  FormManager::GetInstance().Update();
                  FormManager::GetInstance().Draw();
              }),
              0);
}

TEST_F(MyFormBaseTest, TheFrameCounterWraps) {
    // The step that would reach INT_MAX gives 0 instead, so the counter never overflows.
    form->loopCounter_ = INT_MAX - 1;
    host.Step();
    EXPECT_EQ(form->loopCounter_, 0);
}

TEST_F(MyFormBaseTest, AToastShowsForAHundredRepaints) {
    const platform::Bitmap blank = host.StepAndCapture();
    Toast::Add("ロックされています");
    EXPECT_FALSE(host.StepAndCapture() == blank);
    // The capture above was the first repaint and these make 100, after which the message is still
    // listed. The next step removes it.
    host.Step(99);
    EXPECT_EQ(Toast::Messages().size(), 1U);
    host.Step();
    EXPECT_TRUE(Toast::Messages().empty());
}

}  // namespace
}  // namespace kabbit
