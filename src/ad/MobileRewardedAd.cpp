/*
 * Keeps the reward from the host's event until the showing is over, then hands it to the caller in
 * the final Show call.
 */
#include "ad/MobileRewardedAd.h"

#include <utility>

#include "ext/ui/Toast.h"
#include "library/ui/SoundPlayer.h"
#include "platform/Host.h"

namespace kabbit::ad {

MobileRewardedAd::MobileRewardedAd()
    : MobileAd(platform::AdKind::Rewarded, platform::CurrentHost().GetSettings().rewardedAdId) {}

MobileRewardedAd& MobileRewardedAd::GetInstance() {
    static PerRun<MobileRewardedAd> instance;
    return instance.Get();
}

bool MobileRewardedAd::Show(const RewardEvent& rewardEvent) {
    const Outcome outcome = Poll();
    if (outcome == Outcome::Pending) return false;
    if (outcome == Outcome::Unavailable) Toast::Add("広告読込失敗");
    const auto reward = std::exchange(reward_, std::nullopt);
    if (reward && rewardEvent) rewardEvent(reward->type, reward->amount);
    return true;
}

// The base class resumes the sound only on closing, so a failure after opening would leave it
// paused.
void MobileRewardedAd::OnFailed() {
    SoundPlayer::GetInstance().PauseAll(false);
}

}  // namespace kabbit::ad
