#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ad/MobileAd.h"
#include "library/util/Teardown.h"

namespace kabbit::ad {

/// The advertisement that the player chooses to watch for a reward.
class MobileRewardedAd final : public MobileAd {
public:
    using RewardEvent = std::function<void(const std::string& type, double value)>;

    static MobileRewardedAd& GetInstance();

    /// Call once a frame, after `Load`, until it returns true. That last call runs `rewardEvent` if the reward was
    /// earned, or shows a toast if there was nothing to watch.
    bool Show(const RewardEvent& rewardEvent);

private:
    friend class PerRun<MobileRewardedAd>;
    MobileRewardedAd();

    void OnFailed() override;
    void OnRewarded(const platform::AdReward& reward) override { reward_ = reward; }

    std::optional<platform::AdReward> reward_;
};

}  // namespace kabbit::ad
