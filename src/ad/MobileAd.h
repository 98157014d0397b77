#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "Fwd.h"
#include "platform/Ads.h"

namespace kabbit::ad {

/// Keeps one full-screen advertisement loaded, and shows it when a screen polls for it.
///
/// `Load` may be called from any thread and never waits. All else runs on the UI thread, as do the host's events.
class MobileAd {
public:
    MobileAd(const MobileAd&) = delete;
    MobileAd& operator=(const MobileAd&) = delete;

    /// There is no separate unit for debug builds.
    void SetAdId(std::string_view release, std::string_view /*debug*/) { adUnitId_ = release; }

    /// Does nothing while a load runs or an advertisement is ready; tries again after a failure.
    void Load();
    /// The last load has succeeded or failed.
    bool LoadEnd() const;

protected:
    enum class Outcome { Pending, Over, Unavailable };

    MobileAd(platform::AdKind kind, std::string adUnitId) : kind_(kind), adUnitId_(std::move(adUnitId)) {}
    virtual ~MobileAd() = default;

    /// One frame of showing. Any outcome but `Pending` starts loading the next advertisement.
    Outcome Poll();

    virtual void OnClosed() {}
    virtual void OnFailed() {}
    virtual void OnRewarded(const platform::AdReward& /*reward*/) {}

private:
    enum LoadState { LOAD_STATE_NONE, LOAD_STATE_LOAD, LOAD_STATE_OK, LOAD_STATE_NG };
    enum class Step { Idle, Showing, Finished };

    void RequestAd();
    void StartShow();
    void Log(std::string_view event) const;

    platform::AdKind kind_;
    std::string adUnitId_;
    std::unique_ptr<platform::Advertisement> ad_;
    std::atomic<LoadState> loadState_ = LOAD_STATE_NONE;
    Step step_ = Step::Idle;
};

}  // namespace kabbit::ad
