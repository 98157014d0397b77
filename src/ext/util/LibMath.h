#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "Fwd.h"
#include "library/graph/Graph.h"

namespace kabbit::Lib {

/// Raises `v` to `min`, then lowers it to `max`; so, unlike with `std::clamp`, the bounds may cross and `max` wins.
template <class T>
constexpr T Clamp(T v, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (v < min) v = min;
    return v > max ? max : v;
}

/// The steps of a whole Bezier curve.
inline constexpr int BEZIER_STEPS = Graph::BEZIER_END;

/// The quadratic curve from x1 towards x2 to x3, at step `t` of `BEZIER_STEPS`.
int Bezier(std::int64_t x1, std::int64_t x2, std::int64_t x3, int t);
/// At step `t` of `length`. Unless `length` divides `BEZIER_STEPS`, the curve stops just short of x3.
int Bezier(std::int64_t x1, std::int64_t x2, std::int64_t x3, int length, int t);
float BezierF(float x1, float x2, float x3, int t);

/// A straight line from `from` to `via` over the first half of `length` frames, then on to `to`.
int Easing2(int from, int via, int to, int length, int frame);

/// The whole percent (or share of `range`) that `now` is of `max`; 0 unless both are positive, at most `range`.
int GetRatio(double now, double max, int range = 100);
template <std::integral Now, std::integral Max>
constexpr int GetRatio(Now now, Max max, int range = 100) {
    if (now <= 0 || max <= 0) return 0;
    const auto whole = static_cast<std::int64_t>(max);
    return static_cast<int>(Clamp(static_cast<std::int64_t>(now), 0, whole) * range / whole);
}
/// now / max, from 0 to 1.
float GetRatioF(double now, double max);

/// The squared distance: in 64 bits between integers, else in float.
template <class X1, class Y1, class X2, class Y2>
constexpr auto Length(X1 x1, Y1 y1, X2 x2, Y2 y2) {
    using T = std::conditional_t<std::is_integral_v<std::common_type_t<X1, Y1, X2, Y2>>, std::int64_t, float>;
    const T dx = static_cast<T>(x1) - static_cast<T>(x2);
    const T dy = static_cast<T>(y1) - static_cast<T>(y2);
    return dx * dx + dy * dy;
}

/// Splits an amount into at most `divMax` visible pieces {amount, table index}, scaling the table up until they are few
/// enough. A rest that no entry is below goes in pieces of `subDef`, or in one piece when that is -1.
std::vector<std::array<float, 2>> DivValueF(float value, int divMax, std::span<const float> table, float subDef = -1);
std::vector<std::array<int, 2>> DivValue(int value, int divMax, std::span<const int> table);

/// A straight line from `def` at level 1 to `max` at level `lvMax`.
int GetLvParam(int lv, int lvMax, int def, int max);
int GetLvParam(const LvupObject& level, int def, int max);
float GetLvParamF(int lv, int lvMax, float def, float max);

/// The smallest power of two that is not below `value`; `value` itself when it is below 1.
int Pow(int value);

/// Of an angle in degrees.
float Sin(float angle);
float Cos(float angle);

}  // namespace kabbit::Lib
