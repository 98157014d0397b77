#pragma once

#include <vector>

#include "game/Get.h"

namespace kabbit::form {

/// The "Get" label that hops once over a title line when a reward has been received.
class MailGetEffect {
public:
    explicit MailGetEffect(Get get) : get_(get) {}

    /// False once it has ended.
    bool Update();
    void Draw(Graphics& g, float x, float y, int anchor) const;

private:
    Get get_;
    int frame_ = 0;
};

/// The labels of one screen. They all hop at the same place, each in its own time.
class MailGetEffects {
public:
    void Add(Get get) { labels_.emplace_back(get); }
    void Update();
    /// At the right end of a title box of `w` by `h`.
    void Draw(Graphics& g, float w, float h) const;

private:
    std::vector<MailGetEffect> labels_;
};

}  // namespace kabbit::form
