#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "Fwd.h"

/// The curves behind animations, fades and level tables.
namespace kabbit::Graph {

/// The parameter at which a Bézier curve ends.
inline constexpr int BEZIER_END = 4096;

/// The usual `edging` values: a fast start with a soft arrival, and a slow start.
inline constexpr int EASE_OUT = 100;
inline constexpr int EASE_IN = -100;

/// Moves from `start` to `end` over `length` frames, never leaving that range. An `edging` of 0 is linear.
/// The integer forms truncate toward zero.
int Easing(int start, int end, int length, int frame, int edging);
std::int64_t Easing(std::int64_t start, std::int64_t end, std::int64_t length, std::int64_t frame, std::int64_t edging);
float Easing(float start, float end, float length, float frame, float edging);

/// Mixed arguments take the float form when any is a float, else the widest integer form.
template <class A, class B, class C, class D, class E>
auto Easing(A start, B end, C length, D frame, E edging) {
    using Common = std::common_type_t<A, B, C, D, E>;
    using Integer = std::conditional_t<(sizeof(Common) > sizeof(int)), std::int64_t, int>;
    using T = std::conditional_t<std::is_floating_point_v<Common>, float, Integer>;
    return Easing(T(start), T(end), T(length), T(frame), T(edging));
}

/// The sine of `a` degrees.
float Sin(float a);

/// The point {x, y} of a quadratic curve at `t`, from 0 to BEZIER_END.
std::array<float, 2> BezierF(float x1, float y1, float x2, float y2, float x3, float y3, float t);
std::array<int, 2> Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int t);

/// A decelerating curve that stops one step short of `end`.
int Lerp(int start, int end, int length, int frame);

}  // namespace kabbit::Graph
