#pragma once

#include <cstdint>
#include <vector>

#include "Fwd.h"

namespace kabbit::ext::game {

/// A counter that rolls from its old value to its new one, while the difference floats up from it.
class PointAnime {
public:
    /// The frames a roll takes.
    static constexpr int Length = 20;

    PointAnime() = default;
    /// Settled at `value`.
    explicit PointAnime(float value) : frame_(Length), now_(value), next_(value) {}

    /// The value to show.
    float Point() const;
    float NextValue() const { return next_; }

    /// Rolls to `value` from the last settled value.
    void Set(std::int64_t value);
    void Set(float now, float next, bool addAnime = true);

    void Update();
    /// Draws the floating differences; the counter itself is the caller's to draw.
    void DrawNum(Graphics& g, float x, float y, int anchor) const;

private:
    struct Difference {
        float amount;
        int age = 0;
    };

    int frame_ = 0;
    float now_ = 0;
    float next_ = 0;
    std::vector<Difference> list_;
};

}  // namespace kabbit::ext::game
