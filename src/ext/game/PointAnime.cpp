/*
 * Eases a shown value from its start to its target and keeps a list of differences that rise and
 * fade on their own clocks. Set starts a roll, and Update advances it and ages the differences.
 * Point and DrawNum only read this state, so calling Update once per frame is what sets the pace.
 */
#include "ext/game/PointAnime.h"

#include <cmath>

#include "ext/util/LibRender.h"
#include "ext/util/LinkDraw.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "library/util/Numeric.h"
#include "main/R.h"

namespace kabbit::ext::game {
namespace {

constexpr int DIFFERENCE_LIFE = 10;
/// Longer than a difference lives, so it vanishes while still rising.
constexpr int RISE_FRAMES = 16;

}  // namespace

float PointAnime::Point() const {
    return Graph::Easing(now_, next_, Length, frame_, Graph::EASE_OUT);
}

void PointAnime::Set(std::int64_t value) {
    next_ = static_cast<float>(value);
    frame_ = 0;
    // In mid-roll `now_` is still the last settled value: settled at 10 and rolling to 20, a call
    // with 30 adds a difference of 20, not 10.
    if (next_ != now_) list_.push_back({next_ - now_});
}

void PointAnime::Set(float now, float next, bool addAnime) {
    if (now == next) return;
    frame_ = 0;
    now_ = now;
    next_ = next;
    if (addAnime) list_.push_back({next - now});
}

void PointAnime::Update() {
    for (Difference& difference : list_) ++difference.age;
    std::erase_if(list_, [](const Difference& difference) { return difference.age > DIFFERENCE_LIFE; });

    if (++frame_ > Length) {
        // Held at the end so that Point stays on the target; the next roll starts from there.
        frame_ = Length;
        now_ = next_;
    }
}

void PointAnime::DrawNum(Graphics& g, float x, float y, int anchor) const {
    for (const auto& [amount, age] : list_) {
        const int height = R::Com::NumWhite().GetBoundingRect(Motion::ALL_FRAMES).H;
        const Motion& digits = amount < 0 ? R::Com::NumRed() : R::Com::NumBlue();
        Lib::PushAlpha(g, Graph::Easing(255, 0, RISE_FRAMES, age, Graph::EASE_OUT));
        // The sign is a glyph of its own, so the number is drawn from the absolute amount.
        Lib::LinkDraw()
            .AddMotion(digits, 0, 0, amount < 0 ? Lib::GLYPH_MINUS : Lib::GLYPH_PLUS)
            .AddNum(digits, ToLong(std::abs(amount)))
            .Draw(g, x, y + Graph::Easing(0, -height, RISE_FRAMES, age, Graph::EASE_OUT), height, anchor);
        Lib::PopAlpha(g);
    }
}

}  // namespace kabbit::ext::game
