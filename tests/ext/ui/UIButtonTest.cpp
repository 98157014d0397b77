/*
 * Drives a touch button through a scripted form: the fixture creates one button, the tests have it
 * drawn, then press, drag and lift a finger, and handlers append what they receive to lists that
 * are compared at the end. The button can be drawn several times in a frame, and the last argument
 * of Draw tells its areas apart. The command passed to Draw decides how an area reacts, so a test
 * first shows the button with a command and only then touches it.
 */
#include "ext/ui/UIButton.h"
#include "library/ui/Canvas.h"
#include "library/ui/Graphics.h"
#include "support/WidgetFixture.h"

namespace kabbit {
namespace {

using Ints = std::vector<int>;

/// One 40 by 20 button that records its actions and its press sounds.
class UIButtonTest : public WidgetFixture {
protected:
    UIButtonTest() {
        form->CreateButton(button, [this](UIButton& b) {
            b.SetSize(40, 20);
            b.TouchEvent = [this](const UIButton::Value& v) { fired.push_back(v.o); };
            b.PlaySe = [this](int) { ++sounds; };
        });
    }

    /// Draws it at x 100 with the value 0 and at x 200 with the value 1, both at y 50.
    void ShowTwice(UIButton::TouchCommand command) {
        // The command is captured by value because frames are still drawn after ShowTwice has
        // returned; the lambda is mutable since it rewrites num in its own copy for each area.
        Show([this, command](Graphics& g) mutable {
            for (const int i : {0, 1}) {
                command.value.num = i;
                // The pointer is tested on every draw because a handler may have removed the
                // button in between.
                if (button) button->Draw(g, 100 + 100 * i, 50, command, i);
            }
        });
    }

    ButtonPtr button;
    Ints fired;
    int sounds = 0;
};

TEST_F(UIButtonTest, AClickMustBeginAndEndOnTheSameArea) {
    ShowTwice(UIButton::Click().Margin(5, 0, 0, 0));
    // The areas span x 100 to 140 and 200 to 240. The left margin of 5 stretches the first one to
    // 95, so 96 hits it, while 143 lies past the right edge, which has no margin.
    Tap(210, 60);
    Tap(96, 60);
    Tap(143, 60);
    EXPECT_EQ(fired, (Ints{1, 0}));
    EXPECT_EQ(sounds, 2);

    Press(110, 60);
    DragTo(210, 60);
    Release();
    EXPECT_EQ(fired.size(), 2U);
}

TEST_F(UIButtonTest, AMarkedAreaTakesTwoTaps) {
    Ints marked;
    Ints highlighted;
    button->MarkerEvent = [&](const UIButton::Value& v) { marked.push_back(v.num); };
    button->Render = [&](Graphics&, float, float, int o) {
        if (UIButton::Marker) highlighted.push_back(o);
    };
    ShowTwice(UIButton::Click().Mark());

    Tap(110, 60);
    Tap(210, 60);
    EXPECT_EQ(marked, (Ints{0, 1}));
    EXPECT_EQ(highlighted.back(), 1);
    EXPECT_EQ(fired, Ints{});

    // The earlier taps marked area 0 and then moved the mark to area 1. This is the first tap on
    // an area already marked, so it fires and also takes the mark away.
    Tap(210, 60);
    highlighted.clear();
    host.Step();
    EXPECT_EQ(fired, Ints{1});
    EXPECT_EQ(highlighted, Ints{});
}

TEST_F(UIButtonTest, ARepeatFiresAtOnceThenAfterAPauseAndStartsAfreshOnTheNextPush) {
    ShowTwice(UIButton::Repeat());
    Press(110, 60);
    host.Step(10);
    EXPECT_EQ(fired.size(), 1U);
    // The push itself fired once and the pause is now used up, so these three frames fire once
    // each: 1 + 3 = 4.
    host.Step(3);
    EXPECT_EQ(fired.size(), 4U);
    Release();

    Tap(110, 60);
    Tap(110, 60);
    EXPECT_EQ(fired.size(), 6U);
}

TEST_F(UIButtonTest, AScreenCanPollARepeatInsteadOfHandlingIt) {
    std::string polled;
    form->onUpdate = [&] { polled += button->IsPushRepeat(0, 1) ? '#' : '.'; };
    ShowTwice(UIButton::Repeat());
    Press(210, 60);
    host.Step(12);
    DragTo(10, 10);
    // One character per update: nothing before the push, a hit on it, ten frames of pause, two
    // repeats, and nothing once the finger has left the area.
    EXPECT_EQ(polled, ".#..........##.");
}

TEST_F(UIButtonTest, AnEnterAreaFiresWhereTheFingerLandsAndWhereItLifts) {
    ShowTwice(UIButton::Enter());
    Press(110, 60);
    DragTo(210, 60);
    // Dragging onto the other area does not move the index; only lifting the finger there does.
    EXPECT_EQ(button->index_, 0);
    Release();
    EXPECT_EQ(fired, (Ints{0, 1}));
    EXPECT_EQ(button->index_, 1);

    std::string heard;
    button->TouchEventEnter = [&](const UIButton::Value&) { heard += "enter "; };
    button->TouchEventOn = [&](const UIButton::Value&) { heard += "on "; };
    button->TouchEventLost = [&](const UIButton::Value&) { heard += "lost"; };
    Press(110, 60);
    host.Step();
    Release();
    EXPECT_EQ(heard, "enter on lost");
    EXPECT_EQ(button->index_, 1) << "a screen that handles the entry keeps the index itself";
}

TEST_F(UIButtonTest, KeyCommandsActAsKeys) {
    int selects = 0;
    int heldFrames = 0;
    form->onUpdate = [&] {
        selects += FormBase::IsPushSelect() ? 1 : 0;
        heldFrames += FormBase::IsPushKeyState(Canvas::KEY_LEFT) ? 1 : 0;
    };
    ShowTwice(UIButton::KeyClick());
    Tap(210, 60);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(button->index_, 1);

    ShowTwice(UIButton::KeyRepeat(Canvas::KEY_LEFT));
    Press(110, 60);
    host.Step(3);
    DragTo(10, 10);
    host.Step(5);
    // The frame of the press and the three steps after it count, 1 + 3 = 4. Once the finger has
    // left, the key is no longer held, so the last five steps add nothing.
    EXPECT_EQ(heldFrames, 4);
}

TEST_F(UIButtonTest, APressShrinksItAboutItsCentre) {
    float scale = 0;
    float centreX = 0;
    button->Render = [&](Graphics& g, float w, float, int) {
        scale = g.Scale();
        // The origin is measured in scaled units, so the centre has to be multiplied by the scale
        // to give a screen position. Unpressed it is 60 + 40 + 20 = 120, and it must stay there
        // while the button shrinks.
        centreX = (g.OriginFX() + w / 2) * scale;
    };
    Show([&](Graphics& g) {
        g.PushOrigin(60, 0);
        button->Draw(g, 40, 50);
        g.PopOrigin();
    });

    Press(110, 60);
    EXPECT_NEAR(scale, 0.959, 0.001);
    host.Step();
    EXPECT_FLOAT_EQ(scale, 0.95f);
    EXPECT_NEAR(centreX, 120, 0.001);
    Release();
    host.Step();
    EXPECT_EQ(scale, 1);
}

TEST_F(UIButtonTest, OnlyItsVisiblePartOnTheTopScreenIsTouchable) {
    Show([&](Graphics& g) {
        g.PushClip(0, 0, 120, 180);
        button->Draw(g, 100, 50);
        g.PopClip();
    });
    // x 130 is inside the button, which ends at 140, but outside the clip, which ends at 120.
    Tap(130, 60);
    EXPECT_EQ(sounds, 0);
    Tap(110, 60);
    EXPECT_EQ(sounds, 1);

    form->Push(std::make_shared<ScriptedForm>());
    host.Step(2);
    Tap(110, 60);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(fired.size(), 1U);
}

TEST_F(UIButtonTest, AHandlerMayRemoveItsOwnButton) {
    const std::weak_ptr<UIButton> watched = button;
    button->TouchEvent = [this, captured = Ints{7}](const UIButton::Value&) {
        form->RemoveButton(button);
        // Reads a capture after the removal, so the running handler must stay alive until it
        // returns even though its button is gone.
        fired = captured;
    };
    ShowTwice(UIButton::Click());
    Tap(110, 60);
    EXPECT_EQ(fired, Ints{7});
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace kabbit
