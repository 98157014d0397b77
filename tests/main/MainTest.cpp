/*
 * Runs the whole game on a simulated host and checks its frame timing, the quit question and a
 * second start in the same process. The tests set the clock and the input by hand. host.Step runs
 * whole frames, while a direct call of OnUpdate runs the game's update alone. The size of
 * FormManager's stack tells whether the quit question is open: one form without it, two with it.
 */
#include "form/BootForm.h"
#include "form/FormManager.h"
#include "main/AppData.h"
#include "main/Main.h"
#include "main/R.h"
#include "support/HostFixture.h"

namespace kabbit {
namespace {

class MainTest : public HostFixture {
protected:
    MainTest() {
        UseRealBundle();
        host.Launch(std::make_unique<Main>());
    }

    /// The time that one update waits for its turn.
    std::int64_t TimeUpdate() {
        const std::int64_t before = host.GetClock().MonotonicMillis();
        Main::GetInstance().OnUpdate();
        return host.GetClock().MonotonicMillis() - before;
    }

    /// Taps an answer of the quit question twice: once to mark it and once to give it.
    void Answer(bool yes) {
        // Each change of the button gets a frame of its own, so the game can see two separate
        // taps.
        for (const bool down : {true, false, true, false}) {
            host.Events().SetMouseButton((yes ? 215 : 105) * 3, 156 * 3, down);
            host.Step();
        }
    }
};

TEST_F(MainTest, UpdatesArePacedWhateverTheWallClockDoes) {
    host.Step(3);
    TimeUpdate();
    host.GetClock().SetWallMillis(0);
    // Updates are 30 ms apart, so 12 ms after the last one 18 are left, although the wall clock
    // was just set to 0.
    host.GetClock().Advance(12);
    EXPECT_EQ(Main::GetInstance().NextUpdateDue(), host.GetClock().MonotonicMillis() + 18);
    EXPECT_EQ(TimeUpdate(), 18);

    FormManager::GetInstance().fpsMax_ = true;
    EXPECT_EQ(Main::GetInstance().NextUpdateDue(), 0);
    EXPECT_EQ(TimeUpdate(), 0);
    FormManager::GetInstance().fpsMax_ = false;
    // This is two periods of 30 ms: the update that ran without waiting used up a turn all the
    // same.
    EXPECT_EQ(TimeUpdate(), 60);
}

TEST_F(MainTest, EscapeAsksOnceBeforeQuitting) {
    const FormManager& stack = FormManager::GetInstance();
    host.Step(3);
    host.Events().SetKey(platform::Key::Escape, true);
    host.Step(5);
    EXPECT_EQ(stack.Forms().size(), 2u);

    Answer(false);
    EXPECT_EQ(stack.Forms().size(), 1u);
    host.Step();
    EXPECT_EQ(stack.Forms().size(), 2u) << "the key is still held";
    Answer(true);
    EXPECT_FALSE(host.IsRunning());
}

TEST_F(MainTest, TheGameCanQuitWhileLoadingAndStartAgain) {
    // Workers run only within a whole frame, so this leaves the loading unfinished.
    Main::GetInstance().OnUpdate();
    ASSERT_TRUE(AppData::GetInstance().frmBoot_->IsLoading());
    EXPECT_FALSE(FormManager::GetInstance().CanAskToQuit());
    host.Shutdown();
    EXPECT_FALSE(host.Failure());
    for (const auto& folder : R::RES::resources_) EXPECT_FALSE(folder);

    // The second game runs in the same process, so state that the shutdown left behind could show
    // up here.
    host.Launch(std::make_unique<Main>());
    host.Events().SetKey(platform::Key::Escape, true);
    host.Step();
    EXPECT_FALSE(FormManager::GetInstance().endDialog_) << "its pictures were not loaded when this frame began";
    host.Step();
    EXPECT_TRUE(FormManager::GetInstance().endDialog_);
}

}  // namespace
}  // namespace kabbit
