#pragma once

#include <array>

#include "Fwd.h"

namespace kabbit::game::effect {

/// A flight along a quadratic curve, drawn as a glowing dot with a tail of smaller, fainter ones.
struct Trail {
    using Spot = std::array<float, 2>;

    void Draw(Graphics& g, int color, int frame) const;

    Spot from;
    Spot bend;  ///< The curve's control point, relative to `from`.
    Spot to;
    int frames;
};

}  // namespace kabbit::game::effect
