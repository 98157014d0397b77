/*
 * Turns a building's output into small icons and credits each share when its icon has risen. Add
 * splits the amount and numbers the pieces, and that number sets how long each one waits. The
 * player's stock and score change in Update at the very end, so an icon removed early would take
 * its share with it.
 */
#include "game/effect/GetPoint.h"

#include "ext/util/LibMath.h"
#include "ext/util/LibRender.h"
#include "game/Build.h"
#include "game/Field.h"
#include "game/PlayerData.h"
#include "game/effect/Money.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/R.h"

namespace kabbit::game::effect {
namespace {

constexpr int MAX_ICONS = 10;
constexpr std::array<float, 3> ICON_SIZES = {0.5f, 2, 5};
constexpr float SMALLEST_ICON = 0.1f;
constexpr int FRAMES_APART = 6;
constexpr int RISE_FRAMES = 12;
constexpr int RISE_HEIGHT = 12;

}  // namespace

void GetPoint::Add(int type, float value, const Build& b) {
    int count = 0;
    for (const auto& piece : Lib::DivValueF(value, MAX_ICONS, ICON_SIZES, SMALLEST_ICON)) {
        b.field_.AddEffect<GetPoint>(type, piece[0], b, count++);
    }
}

GetPoint::GetPoint(int type, float value, const Build& b, int wait)
    : EffectBase(b.DrawX(), b.DrawY() - Chip::Height / 2.0f),
      player_(b.field_.Player()),
      type_(type),
      value_(value),
      wait_(wait * FRAMES_APART) {}

bool GetPoint::Update() {
    // While the wait runs, the second test is skipped and frame_ stays at 0. Piece 0 starts on its
    // first tick and piece 1, with a wait of 6, on its sixth.
    if (--wait_ > 0 || ++frame_ <= RISE_FRAMES) return true;
    Point& point = player_.point_.at(type_);
    point.Add(value_);
    point.effect_ = true;
    // The score is kept apart from the stock and must be told of the same amount.
    Money::GetNetValue(player_, type_, value_);
    return false;
}

void GetPoint::Draw(Graphics& g) {
    const float y = y_ - Graph::Easing(0, RISE_HEIGHT, RISE_FRAMES, frame_, 100);
    Lib::DrawMotion(g, R::Com::IconMini(), x_, y, type_, Motion::ALL_LAYERS, ANCHOR_CENTER | ANCHOR_MIDDLE);
}

}  // namespace kabbit::game::effect
