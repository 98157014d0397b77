/*
 * Computes the curves as pure functions: a value depends on the arguments alone, so frames may be
 * asked for in any order. The Easing overloads share one template, which bends linear progress
 * with a sine, and both Bézier functions share another. Lerp works in integers only.
 */
#include "library/graph/Graph.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "library/util/Numeric.h"

namespace kabbit::Graph {
namespace {

constexpr float HUNDRED_PI = 314.15927f;

template <class T>
T Ease(T start, T end, T length, T frame, T edging) {
    // These two returns also protect the division below: past them `length` is greater than
    // `frame` and so above zero. A `length` of 0 gives `end` from frame 0 on.
    if (frame < 0) return start;
    if (frame >= length) return end;
    const float t = static_cast<float>(frame) / static_cast<float>(length);
    // The sine is 0 at both ends, so `edging` bends only the way between. From 0 to 100 with
    // `edging` 100, halfway gives 0.5 + 100 / 314.16 = 0.818, thus 81 for integers.
    const float progress = t + static_cast<float>(edging) / HUNDRED_PI * Sin(t * 180);
    T value;
    if constexpr (std::is_integral_v<T>) {
        value = ToInt<T>(static_cast<float>(start) + static_cast<float>(WrapSub(end, start)) * progress);
    } else {
        value = start + (end - start) * progress;
    }
    // An `edging` beyond ±100 overshoots near the ends. The bounds are sorted because `end` may
    // lie below `start`.
    return std::clamp(value, std::min(start, end), std::max(start, end));
}

template <class T>
T BezierAt(T from, T control, T to, T t) {
    constexpr T END = BEZIER_END;
    t = std::min(t, END);
    const T u = END - t;
    return (t * t * to + 2 * control * t * u + u * u * from) / (END * END);
}

}  // namespace

int Easing(int start, int end, int length, int frame, int edging) {
    return Ease(start, end, length, frame, edging);
}

std::int64_t Easing(std::int64_t start, std::int64_t end, std::int64_t length, std::int64_t frame,
                    std::int64_t edging) {
    return Ease(start, end, length, frame, edging);
}

float Easing(float start, float end, float length, float frame, float edging) {
    return Ease(start, end, length, frame, edging);
}

float Sin(float a) {
    return static_cast<float>(std::sin(static_cast<double>(a * std::numbers::pi_v<float> / 180)));
}

std::array<float, 2> BezierF(float x1, float y1, float x2, float y2, float x3, float y3, float t) {
    return {BezierAt(x1, x2, x3, t), BezierAt(y1, y2, y3, t)};
}

std::array<int, 2> Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int t) {
    // Needs 64 bits: the weights add up to 4096 * 4096, so a coordinate of 128 would already
    // overflow an int.
    return {static_cast<int>(BezierAt<std::int64_t>(x1, x2, x3, t)),
            static_cast<int>(BezierAt<std::int64_t>(y1, y2, y3, t))};
}

int Lerp(int start, int end, int length, int frame) {
    constexpr std::int64_t ONE = 100'000'000;
    const std::int64_t frames = length;
    const std::int64_t done = std::min<std::int64_t>(frame, frames - 1);
    // Also keeps a `length` of 0 from dividing by zero below.
    if (done <= 0) return start;
    // The first frame takes `length` steps, and each later one a step fewer.
    const std::int64_t step = (std::int64_t{end} - start) * ONE / (frames * (frames + 1) / 2);
    // Sums `length` + (`length` - 1) + ... over the frames done. With `length` 4 the distance has
    // 10 steps, and frames 1 to 3 reach 4, 7 and 9.
    const std::int64_t steps = done * (frames + 1) - done * (done + 1) / 2;
    return static_cast<int>((start * ONE + step * steps) / ONE);
}

}  // namespace kabbit::Graph
