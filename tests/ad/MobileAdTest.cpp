/*
 * Checks that advertisements report their ending once, pay a reward only when due, and pause the
 * sound only while they show. The first fixture plays through the real forms and closes the
 * advertisement by key. The other tests use a host that answers a load at once and runs a scripted
 * ending inside the show call, which is the hardest order for the code under test. Loads and
 * callbacks move on only when the host is stepped.
 */
#include "ad/MobileInterstitialAd.h"
#include "ad/MobileRewardedAd.h"
#include "ext/ui/Toast.h"
#include "form/SubForm.h"
#include "library/ui/SoundPlayer.h"
#include "support/GameFixture.h"
#include "support/RecordFixture.h"

namespace kabbit {
namespace {

class RewardedAdTest : public GameFixture {
protected:
    void Watch(int frames) {
        Open(SubForm::CreateRewardAd([this](const std::string&, double) { ++rewards; }));
        ASSERT_TRUE(driver.WaitUntil([this] { return host.IsShowingAd(); }, 10));
        // Rewards add up over several calls, so each call compares with its own start.
        const int before = rewards;
        driver.Wait(frames);
        EXPECT_TRUE(SoundPlayer::GetInstance().IsPaused());
        EXPECT_EQ(rewards, before) << "the reward waits for the card to close";
        driver.Key(platform::Key::Escape);
        ASSERT_TRUE(driver.WaitFor("title", 5));
        EXPECT_FALSE(SoundPlayer::GetInstance().IsPaused());
    }

    int rewards = 0;
};

TEST_F(RewardedAdTest, OnlyAnAdvertisementWatchedToItsEndIsRewarded) {
    Watch(200);
    EXPECT_EQ(rewards, 1);
    // Closing after 20 frames is too early, so the count stays at 1.
    Watch(20);
    EXPECT_EQ(rewards, 1);
    Watch(200);
    EXPECT_EQ(rewards, 2);
}

/// A host whose advertisements load at once, and end before `Show` has returned.
class HastyHost : public platform::HeadlessHost, private platform::Ads {
public:
    using Script = void (*)(platform::AdEvents&);

    HastyHost() : HeadlessHost({}) { Launch(std::make_unique<IdleApp>()); }
    // Shuts down here, while the members that the Ads interface uses still exist.
    ~HastyHost() override { Shutdown(); }

    platform::Ads& GetAds() override { return *this; }

    /// Without one, loading fails.
    Script script = nullptr;
    int loads = 0;

private:
    struct Ad : platform::Advertisement {
        explicit Ad(Script script) : script_(script) {}
        bool CanShow() const override { return true; }
        // The events arrive before this returns, so the caller must be ready for its own callbacks
        // during the call.
        void Show(platform::AdEvents events) override { script_(events); }
        Script script_;
    };

    void Load(platform::AdKind, const std::string&, LoadCallback done) override {
        ++loads;
        // A null advertisement is how a failed load is reported; the text goes along in both
        // cases.
        done(script ? std::make_unique<Ad>(script) : nullptr, "no fill");
    }
};

TEST(MobileAdTest, EveryEndingIsReportedOnceEvenFromInsideTheShowCall) {
    const struct {
        HastyHost::Script script;
        std::vector<bool> seen;
        int rewards;
        std::size_t toasts;
    } cases[] = {
        {[](platform::AdEvents& e) {
             e.opened(), e.rewarded({"coin", 1}), e.closed();
         },
         {true},
         1,
         0},
        {[](platform::AdEvents& e) { e.opened(), e.failed("broken"); }, {false}, 0, 0},
        {nullptr, {false}, 0, 1},
    };
    for (const auto& expected : cases) {
        HastyHost host;
        host.script = expected.script;
        auto& interstitial = MobileInterstitialAd::GetInstance();
        auto& rewarded = MobileRewardedAd::GetInstance();
        std::vector<bool> seen;
        int rewards = 0;
        // The first steps let the load finish and the last ones let follow-up work run. No frame
        // passes between the two polls, and the second is made only if the first returns false.
        const auto endsSoon = [&](const auto& poll) {
            host.Step(2);
            const bool ended = poll() || poll();
            host.Step(2);
            return ended;
        };

        interstitial.Load();
        EXPECT_TRUE(endsSoon([&] { return interstitial.Show([&](bool ok) { seen.push_back(ok); }); }));
        rewarded.Load();
        EXPECT_TRUE(endsSoon([&] { return rewarded.Show([&](const std::string&, double) { ++rewards; }); }));

        // Comparing the whole list also catches an ending that is reported twice.
        EXPECT_EQ(seen, expected.seen);
        EXPECT_EQ(rewards, expected.rewards);
        EXPECT_EQ(Toast::Messages().size(), expected.toasts);
        EXPECT_FALSE(SoundPlayer::GetInstance().IsPaused());
        // Two kinds, each loaded once by the test and once more after its ending, make four, even
        // when loading fails.
        EXPECT_EQ(host.loads, 4) << "each loads its next advertisement";
    }
}

TEST(MobileAdTest, LoadingIsHandedToAWorkerAndAskedForOnce) {
    HastyHost host;
    auto& interstitial = MobileInterstitialAd::GetInstance();
    interstitial.Load();
    interstitial.Load();
    // Two requests have been made, but nothing reaches the host before it is stepped.
    EXPECT_EQ(host.loads, 0);
    EXPECT_FALSE(interstitial.Show(nullptr));
    host.Step(2);
    EXPECT_EQ(host.loads, 1);
    // Without a script the load fails, and that too counts as its end.
    EXPECT_TRUE(interstitial.LoadEnd());

    // The game quits while this retry is under way.
    interstitial.Load();
    host.Shutdown();
    // The shutdown came before any step, so the retry never reached the host.
    EXPECT_EQ(host.loads, 1);
    EXPECT_TRUE(host.TakeErrors().empty());
}

}  // namespace
}  // namespace kabbit
