/*
 * Checks the advertisements that the headless host shows as cards: loading, the reward after a set
 * time, closing, and keeping input away from the game. The callbacks of Load and Show append words
 * to `trace`, so one string tells which of them ran, how often and in which order. Time passes by
 * stepping the host, and Load must have delivered an advertisement before Show may be called.
 */
#include "support/HostFixture.h"

namespace kabbit::platform {
namespace {

// The division rounds down, so one more frame is needed to be sure of reaching the full time.
constexpr int REWARD_FRAMES = AdCards::REWARD_MILLIS / HeadlessHost::FRAME_MILLIS + 1;

class AdCardsTest : public HostFixture {
protected:
    void Load(AdKind kind, const std::string& id) {
        host.GetAds().Load(kind, id, [this](std::unique_ptr<Advertisement> loaded, const std::string& error) {
            ad = std::move(loaded);
            trace += error;
        });
        host.Step();
    }

    void Show() {
        ad->Show({.opened = [this] { trace += "opened "; },
                  .rewarded = [this](const AdReward&) { trace += "rewarded "; },
                  .closed = [this] { trace += "closed "; },
                  .failed = [this](const std::string&) { trace += "failed "; }});
    }

    /// On the card's page, which the screen shows three times as large.
    void Click(float x, float y) {
        // Press and release get a frame each, and the game's input is checked after both.
        for (const bool down : {true, false}) {
            host.Events().SetMouseButton(x * 3, y * 3, down);
            host.Step();
            EXPECT_FALSE(host.GetInput().mouse.held || host.GetInput().mouse.released) << "the game saw the click";
        }
    }

    std::unique_ptr<Advertisement> ad;
    std::string trace;
};

TEST_F(AdCardsTest, AnEmptyIdFailsToLoad) {
    Load(AdKind::Interstitial, "");
    EXPECT_EQ(ad, nullptr);
    EXPECT_EQ(trace, "no ad unit is set");
}

TEST_F(AdCardsTest, TheRewardComesOnceAfterFiveSeconds) {
    Load(AdKind::Rewarded, "id");
    Show();
    Click(20, 20);
    // The click took two frames already, so this makes REWARD_FRAMES - 1, one short of the reward.
    // The click at 20,20 has not closed the card either.
    host.Step(REWARD_FRAMES - 3);
    EXPECT_EQ(trace, "opened ");
    host.Step(50);
    EXPECT_NE(host.StepAndCapture().Rgb(0, 0), 0u) << "the card covers the screen";

    Click(160, 146);
    EXPECT_EQ(host.StepAndCapture().Rgb(0, 0), 0u);
    EXPECT_FALSE(ad->CanShow());
    // An advertisement can be shown once. The second attempt ends in `failed` and doesn't open it
    // again.
    Show();
    EXPECT_EQ(trace, "opened rewarded closed failed ");
}

TEST_F(AdCardsTest, ClosingEarlyEarnsNothingAndEscapeDoesNotReachTheGame) {
    Load(AdKind::Rewarded, "id");
    Show();
    host.SetPaused(true);
    // Paused frames don't count towards the reward: a full run of them passes here, and closing
    // the card still earns nothing.
    host.Step(REWARD_FRAMES);
    host.SetPaused(false);
    host.Events().SetKey(Key::Escape, true);
    host.Step(REWARD_FRAMES);
    EXPECT_EQ(trace, "opened closed ");
    EXPECT_FALSE(host.GetInput()[Key::Escape].held);

    // The press that closed the card stays hidden for as long as the key is held. The game sees
    // the key only when it is pressed anew.
    host.Events().SetKey(Key::Escape, false);
    host.Events().SetKey(Key::Escape, true);
    host.Step(2);
    EXPECT_TRUE(host.GetInput()[Key::Escape].held);
}

TEST_F(AdCardsTest, AnInterstitialNeverRewardsAndGoesWhenDestroyed) {
    Load(AdKind::Interstitial, "id");
    Show();
    host.Step(REWARD_FRAMES);
    EXPECT_TRUE(host.IsShowingAd());
    // Destroying the advertisement takes its card away without calling `closed`, so the trace
    // stays as it was.
    ad.reset();
    EXPECT_FALSE(host.IsShowingAd());
    EXPECT_EQ(trace, "opened ");
}

}  // namespace
}  // namespace kabbit::platform
