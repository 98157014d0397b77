/*
 * Polls the start-up advertisement and tells the caller once whether it was seen.
 */
#include "ad/MobileInterstitialAd.h"

#include <utility>

#include "platform/Host.h"

namespace kabbit::ad {

MobileInterstitialAd::MobileInterstitialAd()
    : MobileAd(platform::AdKind::Interstitial, platform::CurrentHost().GetSettings().interstitialAdId) {}

MobileInterstitialAd& MobileInterstitialAd::GetInstance() {
    static PerRun<MobileInterstitialAd> instance;
    return instance.Get();
}

bool MobileInterstitialAd::Show(const EndEvent& ev) {
    if (Poll() == Outcome::Pending) return false;
    // Cleared for the next round. A showing that failed also ends as Over, but leaves this false.
    const bool seen = std::exchange(seen_, false);
    if (ev) ev(seen);
    return true;
}

}  // namespace kabbit::ad
