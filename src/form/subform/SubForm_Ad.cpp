/*
 * Wraps an advertisement as a screen: opening it starts the load, and each pass asks the wrapper
 * to show it until that returns true, when the screen removes itself. One template serves both
 * kinds, which differ in wrapper and callback type.
 */
#include "ad/MobileInterstitialAd.h"
#include "ad/MobileRewardedAd.h"
#include "form/SubForm.h"

namespace kabbit::form {
namespace {

/// Draws nothing, and holds up the screen below until the advertisement is over.
template <class Wrapper, class Event>
class AdScreen : public SubForm {
public:
    AdScreen(FormType type, Event event) : SubForm(type), adEvent_(std::move(event)) {
        SetProcess<AdScreen>(&AdScreen::InitAd, &AdScreen::ProAd, nullptr);
    }

private:
    void InitAd() { Wrapper::GetInstance().Load(); }

    void ProAd() {
        // The callback is kept as a member because Show gets it on each pass.
        if (Wrapper::GetInstance().Show(adEvent_)) Pop();
    }

    Event adEvent_;
};

}  // namespace

SubForm::Ptr SubForm::CreateInterstitialAd(MobileInterstitialAd::EndEvent ended) {
    return std::make_shared<AdScreen<MobileInterstitialAd, decltype(ended)>>(TYPE_INTERSTITIAL_AD, std::move(ended));
}

SubForm::Ptr SubForm::CreateRewardAd(MobileRewardedAd::RewardEvent rewarded) {
    return std::make_shared<AdScreen<MobileRewardedAd, decltype(rewarded)>>(TYPE_REWARD_AD, std::move(rewarded));
}

}  // namespace kabbit::form
