#pragma once

#include <array>

#include "Fwd.h"

namespace kabbit::library::type {

/// What Rect and RectF have in common.
template <class T>
struct BasicRect {
    T X = 0;
    T Y = 0;
    T W = 0;
    T H = 0;

    constexpr T Width() const { return W; }
    constexpr T Height() const { return H; }
    constexpr void SetWidth(T w) { W = w; }
    constexpr void SetHeight(T h) { H = h; }
    constexpr T Left() const { return X; }
    constexpr T Top() const { return Y; }
    constexpr T Right() const { return X + W; }
    constexpr T Bottom() const { return Y + H; }

    /// X, Y, W, H in this order; any other index throws std::out_of_range.
    constexpr T& operator[](int index) { return *std::array{&X, &Y, &W, &H}.at(index); }
    constexpr T operator[](int index) const { return std::array{X, Y, W, H}.at(index); }

    /// All four edges count as inside.
    constexpr bool CheckHit(int x, int y) const { return X <= x && x <= Right() && Y <= y && y <= Bottom(); }

    bool operator==(const BasicRect&) const = default;
};

struct Rect : BasicRect<int> {
    constexpr Rect() = default;
    constexpr Rect(int x, int y, int w, int h) : BasicRect{x, y, w, h} {}
    explicit Rect(const Sprite& sprite);
};

struct RectF : BasicRect<float> {
    constexpr RectF() = default;
    /// Takes any mix of ints and floats, in braces too.
    constexpr RectF(auto x, auto y, auto w, auto h)
        : BasicRect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)} {}
    constexpr RectF(const Rect& rect) : RectF(rect.X, rect.Y, rect.W, rect.H) {}
    constexpr explicit RectF(const std::array<float, 4>& values) : RectF(values[0], values[1], values[2], values[3]) {}
    explicit RectF(const Sprite& sprite);
};

}  // namespace kabbit::library::type
