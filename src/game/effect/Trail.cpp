/*
 * Draws a moving dot and its tail by placing up to six dots on one curve, at the current frame and
 * the ones just before it, with no state kept between calls.
 */
#include "game/effect/Trail.h"

#include "ext/util/LibMath.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"

namespace kabbit::game::effect {
namespace {

constexpr int DOTS = 6;
constexpr int HEAD_SIZE = 8;
constexpr int HEAD_ALPHA = 96;
constexpr int TAIL_ALPHA = 24;

}  // namespace

void Trail::Draw(Graphics& g, int color, int frame) const {
    // Stopping at lag <= frame keeps t from going negative: at frame 2 three dots are drawn, 8, 7
    // and 6 wide.
    for (int lag = 0; lag < DOTS && lag <= frame; ++lag) {
        const int t = (frame - lag) * (Lib::BEZIER_STEPS / frames);
        const int size = HEAD_SIZE - lag;
        const int radius = size / 2;
        const auto corner = [&](int axis) {
            return Lib::BezierF(from[axis], from[axis] + bend[axis], to[axis], t) - radius;
        };
        g.SetColor(color, Graph::Easing(HEAD_ALPHA, TAIL_ALPHA, DOTS - 1, lag, 0));
        g.FillArc(corner(0), corner(1), size, size, 0, 360);
    }
}

}  // namespace kabbit::game::effect
