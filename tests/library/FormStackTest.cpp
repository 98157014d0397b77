/*
 * Checks how the form stack passes updates, drawing and touches to its forms. StackApp only
 * forwards the host's hooks to FormManager, and Probe forms write the hooks they receive into one
 * shared log. A test plugs behaviour into a probe, calls Frame() and compares the log of that
 * frame. TouchTest adds three touch areas that the base form registers anew whenever it draws, so
 * a frame has to be drawn before a pointer can hit them. FingerTest repeats that setup with a
 * touch screen.
 */
#include <utility>

#include "form/FormManager.h"
#include "form/MyFormBase.h"
#include "library/ui/Graphics.h"
#include "library/ui/MainBase.h"
#include "support/HostFixture.h"
#include "surface/GameView.h"

namespace kabbit {
namespace {

using platform::Key;
using platform::TouchPhase;

/// The headless screen is three times the game's size.
constexpr int SCALE = 3;

class StackApp : public MainBase {
public:
    StackApp() { Init(*this); }
    void OnCreate() override {
        FormManager::GetInstance().Init();
        GameView::GetInstance().Init();
        GameView::GetInstance().SetBaseSize(320, 180);
    }
    void OnUpdate() override { FormManager::GetInstance().Update(); }
    void OnDraw() override { FormManager::GetInstance().Draw(); }
    // An update is due at every step, so one host step is one update, which the tests that count
    // frames rely on.
    std::int64_t NextUpdateDue() const override { return 0; }
};

/// A form that does whatever a test plugs in.
struct Probe : MyFormBase {
    bool Init() override { return Note("init"); }
    void Finish() override { Note("finish"); }
    bool Update() override {
        // The plugged-in action runs before the note. If it throws, no "update" appears in the
        // log, and a form pushed from it still logs its init after this update, because the stack
        // changes only once the update is over.
        if (onUpdate) onUpdate();
        return Note("update");
    }
    void Draw(Graphics& g) override {
        if (onDraw) onDraw(g);
        Note("draw");
    }
    // Without a handler the answer is true, which lets the touch go on to its usual effect.
    bool OnTouchEvent(const TouchEvent& e) override { return !onTouch || onTouch(e); }
    bool SetTouchValue(int /*type*/, int value) override {
        values.push_back(value);
        return true;
    }
    bool Note(const char* what) {
        *log += name + '.' + what + ' ';
        return true;
    }

    std::string name;
    // Shared by all probes of a test, so that the log shows the order between forms and not just
    // within one.
    std::shared_ptr<std::string> log;
    std::vector<int> values;
    std::function<void()> onUpdate;
    std::function<void(Graphics&)> onDraw;
    std::function<bool(const TouchEvent&)> onTouch;
};

class FormStackTest : public HostFixture {
protected:
    explicit FormStackTest(platform::HeadlessOptions options = {}) : HostFixture(std::move(options)) {
        host.Launch(std::make_unique<StackApp>());
        Stack().Push(base);
    }

    static FormManager& Stack() { return FormManager::GetInstance(); }
    static GameView& View() { return GameView::GetInstance(); }

    std::shared_ptr<Probe> MakeProbe(std::string name) {
        auto probe = std::make_shared<Probe>();
        probe->name = std::move(name);
        probe->log = log;
        return probe;
    }

    /// Runs a frame and returns what the forms did in it.
    std::string Frame() {
        log->clear();
        host.Step();
        return *log;
    }

    // Must stay above base: members are initialised in the order they are declared, and
    // MakeProbe() copies this pointer into the probe. The other way round, base would get an empty
    // one.
    std::shared_ptr<std::string> log = std::make_shared<std::string>();
    std::shared_ptr<Probe> base = MakeProbe("base");
};

TEST_F(FormStackTest, OnlyTheTopUpdatesAndAllAreDrawn) {
    EXPECT_EQ(Frame(), "base.init base.update base.draw ");
    EXPECT_EQ(Stack().touchInput_.x, 0) << "the first sample comes before there is a scale to divide by";

    const auto dialog = MakeProbe("dialog");
    // The action stays plugged in, but base no longer updates once it is covered, so the dialog is
    // pushed only once.
    base->onUpdate = [&] { base->Push(dialog); };
    EXPECT_EQ(Frame(), "base.update dialog.init base.draw dialog.draw ");

    // The form queued behind the dialog isn't started yet. Its init comes in the frame in which
    // the dialog pops.
    Stack().PushBack(*dialog, MakeProbe("next"));
    // Holds a plain pointer, because a shared one would make the probe own itself through its own
    // action and never be freed.
    dialog->onUpdate = [form = dialog.get()] { form->Pop(); };
    EXPECT_EQ(Frame(), "dialog.update dialog.finish next.init base.draw next.draw ");
    EXPECT_THROW(Stack().PushBack(*dialog, MakeProbe("lost")), std::logic_error);
}

TEST_F(FormStackTest, ANewScreenStartsBeforeTheOldOneFinishes) {
    Frame();
    base->onUpdate = [&] { Stack().ChangeCurrentForm(MakeProbe("next")); };
    EXPECT_EQ(Frame(), "base.update next.init base.finish next.draw ");

    // A weak pointer keeps nothing alive, so it expires only if the shutdown really lets go of the
    // form.
    const std::weak_ptr<FormBase> next = Stack().GetTopForm();
    host.Shutdown();
    EXPECT_TRUE(next.expired());
}

TEST_F(FormStackTest, AnErrorCostsOneHookAndTheGameGoesOn) {
    Frame();
    base->onUpdate = [] { throw std::runtime_error("failed save"); };
    EXPECT_EQ(Frame(), "base.draw ");
    EXPECT_EQ(host.TakeErrors().size(), 1u);
    base->onUpdate = nullptr;
    EXPECT_EQ(Frame(), "base.update base.draw ");
}

TEST_F(FormStackTest, TheGameAreaIsCentredBetweenBlackBars) {
    base->onDraw = [](Graphics& g) {
        g.SetColor(255, 255, 255);
        // Far larger than the game area on every side, so black bars prove that the drawing is cut
        // off at the area's edge.
        g.FillRect(-500, -500, 2000, 2000);
    };
    // The smaller of the two ratios to 320 by 180 sets the scale. At 800 by 360 they are 2.5 and
    // 2, which gives 640 by 360 and bars of 80 left and right. At 512 by 384 they are 1.6 and
    // about 2.13, which gives 512 by 288 and bars of 48 above and below.
    const std::pair<std::array<int, 2>, Rect> cases[] = {{{800, 360}, {80, 0, 640, 360}},
                                                         {{512, 384}, {0, 48, 512, 288}}};
    for (const auto& [screen, area] : cases) {
        host.GetRenderer().Resize(screen[0], screen[1]);
        const auto picture = host.StepAndCapture();
        EXPECT_EQ(Rect(View().X, View().Y, View().RenderWidth, View().RenderHeight), area);
        EXPECT_EQ(picture.Rgb(area.X, area.Y), 0xFFFFFFu);
        EXPECT_EQ(picture.Rgb(area.Right() - 1, area.Bottom() - 1), 0xFFFFFFu);
        // One axis has no bar, so its coordinate is clamped to the screen: the first case samples
        // (79, 0), the second (0, 47).
        EXPECT_EQ(picture.Rgb(std::max(area.X - 1, 0), std::max(area.Y - 1, 0)), 0u);
        EXPECT_EQ(picture.Rgb(std::min(area.Right(), screen[0] - 1), std::min(area.Bottom(), screen[1] - 1)), 0u);
    }
}

TEST_F(FormStackTest, AHeldKeyPulsesOnceAndRepeatsFromTheEleventhUpdate) {
    std::string seen;
    base->onUpdate = [&] {
        if (FormBase::IsPushSelect()) seen += 'P';
        seen += FormBase::IsPushKeyRepeat(Canvas::KEY_SELECT) ? 'r' : '.';
    };
    host.Events().SetKey(Key::Return, true);
    host.Step(12);
    // Twelve updates: the first has the pulse and counts as a repeat, the next nine are silent,
    // and the eleventh and twelfth repeat.
    EXPECT_EQ(seen, "Pr.........rr");
}

/// Areas 1 and 2 overlap between x 20 and 30; area 3 lies apart.
class TouchTest : public FormStackTest {
protected:
    explicit TouchTest(platform::HeadlessOptions options = {}) : FormStackTest(std::move(options)) {
        base->onDraw = [this](Graphics& g) {
            g.SetOrigin(10, 10);
            // Later areas lie on top, so 2 covers 1. With the origin at 10 they start at x 10, 20
            // and 110 and are 20 wide, which is why the tests use 12 for area 1 alone and 115 for
            // area 3.
            for (const auto& [number, x] : {std::pair{1, 0}, {2, 10}, {3, 100}}) {
                GameView::AddTouch(g, touchId, x, 0, 20, 20, {7, number}, option);
            }
        };
        base->onTouch = [this](const TouchEvent& e) {
            events += std::string(e.CheckType()) + std::to_string(e.component->value.num) + ' ';
            return passOn;
        };
        base->onUpdate = [this] {
            selects += FormBase::IsPushSelect();
            key3Pulses += FormBase::IsPushKeyPulse(Canvas::KEY_3);
        };
        Frame();
    }

    /// Each acts at a game position, runs a frame and returns its events.
    std::string Mouse(float x, bool down) {
        // Positions are given in game units and the host expects screen pixels. The fixed y of 20
        // is the middle of the areas, which reach from 10 to 30.
        host.Events().SetMouseButton(x * SCALE, 20 * SCALE, down);
        return TakeEvents();
    }
    std::string Drag(float x) {
        host.Events().MoveMouse(x * SCALE, 20 * SCALE);
        return TakeEvents();
    }
    std::string TakeEvents() {
        Frame();
        return std::exchange(events, {});
    }
    void Tap(float x) {
        Frame();
        Mouse(x, true);
        Mouse(x, false);
    }

    int touchId = GameView::ID_DRUG_CLICK;
    std::optional<TouchOption> option;
    bool passOn = true;
    std::string events;
    int selects = 0;
    int key3Pulses = 0;
};

TEST_F(TouchTest, EveryAreaUnderThePointerHearsButOnlyTheTopOneClicks) {
    // x 30 is the far edge of area 1, 10 + 20, and still counts as inside.
    EXPECT_EQ(Mouse(30, true), "ENTER2 DOWN2 ENTER1 DOWN1 ");
    EXPECT_TRUE(View().CheckTouch(touchId, 7, 1));
    EXPECT_FALSE(View().CheckFirstTouch(touchId, 7, 1));
    EXPECT_TRUE(View().CheckFirstTouch(touchId, 7, 2));
    EXPECT_EQ(Mouse(30, false), "CLICK2 UP2 UP1 ");
    EXPECT_FALSE(View().CheckTouch(touchId, 7, 2));
    EXPECT_EQ(selects, 1);
    // The two presses pass on 2 and then 1, and the click passes on 2 alone.
    EXPECT_EQ(base->values, (std::vector{2, 1, 2}));
}

TEST_F(TouchTest, DraggingOffAnAreaLosesTheClick) {
    Mouse(12, true);
    EXPECT_EQ(TakeEvents(), "ON1 ");
    EXPECT_EQ(Drag(12.5f), "ON1 MOVE1 ");
    EXPECT_EQ(Drag(115), "LEAVE1 LOST1 ON3 MOVE3 GRID_DRAG3 ");
    // Coming back doesn't restore the click: the release gives UP1 without CLICK1.
    Drag(12);
    EXPECT_EQ(Mouse(12, false), "UP1 ");
    EXPECT_EQ(selects, 0);
}

TEST_F(TouchTest, AMarkerAreaTakesTwoTaps) {
    option = TouchOption::Create().Flag(TouchOption::FLAG_MARKER);
    Tap(12);
    // A first tap on an area just moves the marker there, from 1 to 3, and selects nothing. Only
    // the tap on the area that is already marked selects, and it clears the marker.
    Tap(115);
    EXPECT_TRUE(GameView::CheckMarker(touchId, 7, 3));
    EXPECT_EQ(selects, 0);
    Tap(115);
    EXPECT_EQ(selects, 1);
    EXPECT_FALSE(GameView::CheckMarker(touchId, 7, 3));
}

TEST_F(TouchTest, AKeyAreaClicksItsKeyUnlessTheFormStopsIt) {
    touchId = GameView::ID_KEY_CLICK;
    Tap(115);
    // From here on the handler answers false, so the second tap adds neither a key pulse nor a
    // value to those of the first.
    passOn = false;
    Tap(115);
    EXPECT_EQ(key3Pulses, 1);
    EXPECT_EQ(selects, 0);
    EXPECT_EQ(base->values, std::vector{3});
}

TEST_F(TouchTest, AHandlerMayReplaceTheScreenMidDelivery) {
    const auto next = MakeProbe("next");
    int delivered = 0;
    Mouse(30, true);
    // The release would bring CLICK2, UP2 and UP1. The handler changes the screen at the first of
    // them, so the other two must not reach the old form.
    base->onTouch = [&](const TouchEvent&) {
        ++delivered;
        return Stack().ChangeCurrentForm(next);
    };
    Mouse(30, false);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(next->values, std::vector{2}) << "the game view still reads the component afterwards";
    EXPECT_EQ(*log, "next.init base.finish next.draw ");
    EXPECT_FALSE(FormBase::IsPushSelect()) << "no key press carries over to the new screen";
}

TEST_F(TouchTest, ARepaintWithoutAnUpdateKeepsTheAreas) {
    base->onDraw = nullptr;
    // Draws without an update before it and without registering areas. The areas of the last full
    // frame must survive this, so the press still finds area 3. The press's own frame then draws
    // none, which is why the release hits nothing.
    Stack().Draw();
    EXPECT_EQ(Mouse(115, true), "ENTER3 DOWN3 ");
    EXPECT_EQ(Mouse(115, false), "");
}

class FingerTest : public TouchTest {
protected:
    FingerTest() : TouchTest(OnAPhone()) {}

    // Static because it supplies the base class's argument, at a time when no member of this class
    // exists yet. The setting has to be in place before the host is built.
    static platform::HeadlessOptions OnAPhone() {
        platform::HeadlessOptions options;
        options.settings.touchScreen = true;
        return options;
    }
};

TEST_F(FingerTest, ATouchActsAboveTheFingerAndCanBeCancelled) {
    host.GetRenderer().Resize(960, 740);
    Frame();
    const auto touch = [&](TouchPhase phase) {
        // At 960 by 740 the scale stays 3 and the game area begins at y 100, so the finger is at
        // game y 38. The areas end at 30, so the hit on area 3 shows that the touch acts above the
        // finger.
        host.Events().SetTouch(115 * SCALE, 100 + 38 * SCALE, phase);
        return TakeEvents();
    };
    EXPECT_EQ(touch(TouchPhase::Began), "ENTER3 DOWN3 ");
    Canvas::GetInstance().KeyDown(Canvas::KEY_RIGHT);
    EXPECT_EQ(TakeEvents(), "ON3 ");
    EXPECT_TRUE(FormBase::IsPushKeyState(Canvas::KEY_RIGHT));
    // Cancelling gives neither UP nor CLICK, and it also releases the key that was being held.
    EXPECT_EQ(touch(TouchPhase::Cancelled), "");
    EXPECT_FALSE(FormBase::IsPushKeyState(Canvas::KEY_RIGHT));
    EXPECT_EQ(selects, 0);
}

}  // namespace
}  // namespace kabbit
