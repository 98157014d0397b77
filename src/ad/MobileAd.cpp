/*
 * Takes one advertisement through loading, showing and loading again. Load claims the atomic load
 * state and passes the request to the UI thread, where the host's answer settles it as OK or NG.
 * Poll waits for that, starts the showing, and after an ending event has set the step to Finished
 * reports the outcome and requests the next advertisement.
 */
#include "ad/MobileAd.h"

#include "ext/util/Lib.h"
#include "library/ui/MainBase.h"
#include "library/ui/SoundPlayer.h"
#include "platform/Host.h"
#include "platform/Worker.h"

namespace kabbit::ad {

void MobileAd::Load() {
    // Claimed before the worker starts: of two callers only one loads, and an early answer is not overwritten.
    LoadState state = loadState_;
    // A failed exchange puts the current value into `state`, so the check below runs again on
    // fresh data; a spurious failure merely loops once more.
    do {
        if (state == LOAD_STATE_LOAD || state == LOAD_STATE_OK) return;
    } while (!loadState_.compare_exchange_weak(state, LOAD_STATE_LOAD));
    const platform::Worker joinedByHost([this] { MainBase::RunOnUiThread([this] { RequestAd(); }); });
}

bool MobileAd::LoadEnd() const {
    const LoadState state = loadState_;
    return state == LOAD_STATE_OK || state == LOAD_STATE_NG;
}

void MobileAd::RequestAd() {
    ad_.reset();
    platform::CurrentHost().GetAds().Load(kind_, adUnitId_, [this](auto ad, const std::string& error) {
        ad_ = std::move(ad);
        // Set after `ad_`, so whoever sees LoadEnd() turn true on the UI thread finds the pointer
        // already settled.
        loadState_ = ad_ ? LOAD_STATE_OK : LOAD_STATE_NG;
        Log(ad_ ? "is ready" : "did not load: " + error);
    });
}

MobileAd::Outcome MobileAd::Poll() {
    // Before the first Load the state is NONE, which also counts as pending.
    if (step_ == Step::Showing || !LoadEnd()) return Outcome::Pending;
    if (step_ == Step::Idle && ad_ && ad_->CanShow()) {
        StartShow();
        return Outcome::Pending;
    }
    const Outcome outcome = step_ == Step::Finished ? Outcome::Over : Outcome::Unavailable;
    step_ = Step::Idle;
    // Load returns early on OK, so without this reset the used advertisement would block the next
    // request.
    loadState_ = LOAD_STATE_NONE;
    Load();
    return outcome;
}

void MobileAd::StartShow() {
    platform::AdEvents events;
    events.opened = [this] {
        Log("opened");
        SoundPlayer::GetInstance().PauseAll(true);
    };
    events.impression = [this] { Log("was seen"); };
    events.rewarded = [this](const platform::AdReward& reward) {
        Log("earned its reward");
        OnRewarded(reward);
    };
    events.closed = [this] {
        Log("closed");
        SoundPlayer::GetInstance().PauseAll(false);
        step_ = Step::Finished;
        OnClosed();
    };
    events.failed = [this](const std::string& reason) {
        Log("failed to show: " + reason);
        step_ = Step::Finished;
        OnFailed();
    };
    // Set first, because the showing may already end inside the call.
    step_ = Step::Showing;
    ad_->Show(std::move(events));
}

void MobileAd::Log(std::string_view event) const {
    const std::string kind = kind_ == platform::AdKind::Rewarded ? "Rewarded" : "Interstitial";
    Lib::Log(kind + " advertisement \"" + adUnitId_ + "\" " + std::string(event));
}

}  // namespace kabbit::ad
