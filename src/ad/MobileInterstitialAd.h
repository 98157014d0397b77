#pragma once

#include <functional>

#include "ad/MobileAd.h"
#include "library/util/Teardown.h"

namespace kabbit::ad {

/// The advertisement at start-up.
class MobileInterstitialAd final : public MobileAd {
public:
    using EndEvent = std::function<void(bool ok)>;

    static MobileInterstitialAd& GetInstance();

    /// Call once a frame, after `Load`, until it returns true. By then `ev`, if any, has been told whether the
    /// advertisement was seen.
    bool Show(const EndEvent& ev);

private:
    friend class PerRun<MobileInterstitialAd>;
    MobileInterstitialAd();

    void OnClosed() override { seen_ = true; }

    bool seen_ = false;
};

}  // namespace kabbit::ad
