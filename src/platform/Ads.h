#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kabbit::platform {

enum class AdKind { Interstitial, Rewarded };

struct AdReward {
    std::string type;
    double amount = 0;
};

/// What becomes of a shown advertisement. Any may be empty. They run on the UI thread, possibly inside `Show`.
struct AdEvents {
    std::function<void()> opened;
    std::function<void()> impression;
    /// Comes before `closed`, and only when a rewarded advertisement was watched to its end.
    std::function<void(const AdReward&)> rewarded;
    std::function<void()> closed;
    std::function<void(const std::string& reason)> failed;
};

/// A loaded full-screen advertisement, good for one showing. While it shows, frames run but the game gets no input.
/// Destroying it takes it off the screen without further events.
class Advertisement {
public:
    virtual ~Advertisement() = default;
    virtual bool CanShow() const = 0;
    virtual void Show(AdEvents events) = 0;
};

class Ads {
public:
    /// Gets the advertisement, or null and the reason.
    using LoadCallback = std::function<void(std::unique_ptr<Advertisement> ad, const std::string& error)>;

    virtual ~Ads() = default;
    /// `done` runs on the UI thread in a later frame, unless the game quits first.
    virtual void Load(AdKind kind, const std::string& adUnitId, LoadCallback done) = 0;
};

}  // namespace kabbit::platform
