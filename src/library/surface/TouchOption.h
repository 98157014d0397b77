#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "Fwd.h"

namespace kabbit::library::surface {

/// The options of a touch component. Only FLAG_MARKER changes behaviour; the rest is carried for the owner.
struct TouchOption {
    /// The first tap marks the component, the second clicks it.
    static constexpr int FLAG_MARKER = 1;
    static constexpr int FLAG_THROUGH = 2;
    static constexpr int FLAG_MAX_PRIORITY = 4;
    static constexpr int FLAG_CANCEL_SCREEN_LIMIT = 8;
    static constexpr int FLAG_SCROLL_BAR_ADD_MARGIN = 16;

    int flag = 0;
    std::vector<int> args;
    /// Left, right, top, bottom.
    std::optional<std::array<int, 4>> margin;

    static TouchOption Create() { return {}; }

    TouchOption& Flag(int bits) {
        flag = bits;
        return *this;
    }
    TouchOption& Args(std::vector<int> values) {
        args = std::move(values);
        return *this;
    }
    TouchOption& Margin(int left, int right, int top, int bottom) {
        margin = {left, right, top, bottom};
        return *this;
    }
    /// Drags are always reported in whole pixels, whatever the grid.
    TouchOption& Drag(int /*gridX*/, int /*gridY*/) { return *this; }

    bool operator==(const TouchOption&) const = default;
};

}  // namespace kabbit::library::surface
