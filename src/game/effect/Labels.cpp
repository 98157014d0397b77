/*
 * Draws short-lived labels: damage numbers, misses and link multipliers. Each one counts frame_ in
 * Update until its time is up, and Draw derives the movement from that counter alone. Damage and
 * Miss share the curve in Hop, while MulEffect switches between two heights.
 */
#include "game/effect/Labels.h"

#include "data/UnitBaseData.h"
#include "ext/util/LibMath.h"
#include "ext/util/LibRender.h"
#include "ext/util/LibString.h"
#include "game/Chip.h"
#include "game/UnitBase.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::game::effect {
namespace {

constexpr int HOP_FRAMES = 24;
constexpr int MULTIPLIER_FRAMES = 30;

float Hop(int frame) {
    // The result is zero or negative, which moves the label up, and it returns to 0 at frame 24.
    return static_cast<float>(Lib::Bezier(0, -20, 0, frame * (Lib::BEZIER_STEPS / HOP_FRAMES)));
}

}  // namespace

Damage::Damage(float damage, bool critical, const UnitBase& target, int damageColor)
    : EffectBase(target.DrawX(), target.DrawY() - Chip::Height),
      point_(damage),
      isCritical_(critical),
      damageColor_(damageColor) {}

bool Damage::Update() {
    return ++frame_ <= HOP_FRAMES;
}

void Damage::Draw(Graphics& g) {
    constexpr int DECIMALS = 2;
    const float y = y_ + Hop(frame_);
    // A critical hit has its own digits and ignores damageColor_.
    if (isCritical_) {
        Lib::DrawNumF(g, R::Com::NumYellow(), point_, x_, y, ANCHOR_CENTER, DECIMALS);
    } else {
        Lib::DrawDamageNum(g, damageColor_, point_, x_, y, ANCHOR_CENTER, DECIMALS);
    }
}

Miss::Miss(const UnitBase& u) : EffectBase(u.DrawX(), u.DrawY() - Chip::Height) {}

bool Miss::Update() {
    if (frame_ == 0) AppData::GetInstance().PlaySe(R::Sound::SND_SE_MISSING1, 50);
    return ++frame_ <= HOP_FRAMES;
}

void Miss::Draw(Graphics& g) {
    g.SetColor(255, 164, 0);
    Lib::DrawString(g, 9, "Miss", x_, y_ + Hop(frame_), ANCHOR_CENTER);
}

MulEffect::MulEffect(int value, float x, float y, bool red, int state)
    : EffectBase(x, y), value_(value), red_(red), state_(state) {}

bool MulEffect::Update() {
    return ++frame_ <= MULTIPLIER_FRAMES;
}

void MulEffect::Draw(Graphics& g) {
    const Motion& digits = red_ ? R::Com::NumRed() : R::Com::NumBlue();
    // The offset changes every five ticks: 0 for frames 0 to 4, 1 for frames 5 to 9. Red labels
    // move down by it and blue ones up.
    const int bob = frame_ / 5 % 2;
    const int decimals = state_ == UnitBaseData::STATE_SPEED ? 2 : 3;
    // A value equal to NO_BONUS shows as 1, and one half as large again shows as 1.5.
    const float value = static_cast<float>(value_) / Chip::NO_BONUS;
    const Lib::NumArea number =
        Lib::DrawNumF(g, digits, value, x_ + 5, y_ + (red_ ? bob : -bob), ANCHOR_CENTER, decimals);
    // The times sign and the icon are placed from the drawn number's position, so they stay beside
    // it however many digits it has.
    Lib::DrawMotion(g, digits, number.X, number.Y, Lib::GLYPH_TIMES, Motion::ALL_LAYERS, ANCHOR_RIGHT);
    Lib::DrawMotion(g, R::Com::StateIcon(), number.X - 5, number.Y - 1, state_, Motion::ALL_LAYERS, ANCHOR_RIGHT, 0.5f);
}

}  // namespace kabbit::game::effect
