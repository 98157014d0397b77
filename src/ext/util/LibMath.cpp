#include "ext/util/LibMath.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "ext/game/LvupObject.h"
#include "library/graph/Graph.h"
#include "library/util/Numeric.h"

namespace kabbit::Lib {
namespace {

/// Splits with the table scaled by 1, 2, 3... until there are few enough pieces. `fits(entry, rest)` picks the entry;
/// a rest that none fits goes in pieces of `fallback`, or whole when that is -1.
template <class T, class Fits>
std::vector<std::array<T, 2>> Divide(T value, int divMax, std::span<const T> table, T fallback, Fits fits) {
    std::vector<std::array<T, 2>> pieces;
    for (int scale = 1; value > 0; ++scale) {
        pieces.clear();
        T rest = value;
        bool usedTable = false;
        while (rest > 0 && std::ssize(pieces) < divMax) {
            const auto entry = std::find_if(table.begin(), table.end(), [&](T e) { return fits(e * scale, rest); });
            const bool found = entry != table.end();
            const T piece = std::min(rest, found ? *entry * scale : fallback == -1 ? rest : fallback);
            pieces.push_back({piece, static_cast<T>(found ? entry - table.begin() : 0)});
            rest -= piece;
            usedTable = usedTable || found;
        }
        if (rest <= 0) break;
        // Once the table has outgrown the amount no scale can help, so the last piece takes what is left.
        if (!usedTable || !std::isfinite(rest)) {
            if (!pieces.empty()) pieces.back()[0] += rest;
            break;
        }
    }
    return pieces;
}

}  // namespace

int Bezier(std::int64_t x1, std::int64_t x2, std::int64_t x3, int t) {
    const std::int64_t done = Clamp(t, 0, BEZIER_STEPS);
    const std::int64_t left = BEZIER_STEPS - done;
    return static_cast<int>((x1 * left * left + 2 * x2 * done * left + x3 * done * done) /
                            (std::int64_t{BEZIER_STEPS} * BEZIER_STEPS));
}

int Bezier(std::int64_t x1, std::int64_t x2, std::int64_t x3, int length, int t) {
    return Bezier(x1, x2, x3, length == 0 ? 0 : WrapMul(t, BEZIER_STEPS / length));
}

float BezierF(float x1, float x2, float x3, int t) {
    const auto done = static_cast<float>(Clamp(t, 0, BEZIER_STEPS));
    const float left = BEZIER_STEPS - done;
    return (done * x3 * done + 2 * x2 * done * left + left * x1 * left) / (BEZIER_STEPS * BEZIER_STEPS);
}

int Easing2(int from, int via, int to, int length, int frame) {
    const int half = length / 2;
    return frame < half ? Graph::Easing(from, via, half, frame, 0) : Graph::Easing(via, to, half, frame - half, 0);
}

int GetRatio(double now, double max, int range) {
    if (now <= 0 || max <= 0) return 0;
    return std::min(ToInt(now / max * range), range);
}

float GetRatioF(double now, double max) {
    if (now <= 0 || max <= 0) return 0;
    return static_cast<float>(std::min(now / max, 1.0));
}

// An ascending table only ever yields its first entry; the look of the battle's drops is tuned to that.
std::vector<std::array<float, 2>> DivValueF(float value, int divMax, std::span<const float> table, float subDef) {
    return Divide(value, divMax, table, subDef, std::less<>());
}

std::vector<std::array<int, 2>> DivValue(int value, int divMax, std::span<const int> table) {
    return Divide(value, divMax, table, -1, std::less_equal<>());
}

int GetLvParam(int lv, int lvMax, int def, int max) {
    if (lv < 2 || lvMax == 1) return def;
    return WrapAdd(def, WrapMul(max - def, lv - 1) / (lvMax - 1));
}

int GetLvParam(const LvupObject& level, int def, int max) {
    return GetLvParam(level.lv_, level.LvMax(), def, max);
}

float GetLvParamF(int lv, int lvMax, float def, float max) {
    if (lv < 2) return def;
    return (max - def) * static_cast<float>(lv - 1) / static_cast<float>(lvMax - 1) + def;
}

int Pow(int value) {
    return value < 1 ? value : static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

float Sin(float angle) {
    return Graph::Sin(angle);
}

float Cos(float angle) {
    return Graph::Sin(angle + 90);
}

}  // namespace kabbit::Lib
