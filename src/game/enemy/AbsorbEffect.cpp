/*
 * Flies life to a unit along a curve and adds it to the unit's HP on arrival. Update and Draw both
 * ask HasReceiver first, so a unit that dies or loses its chip_ ends the effect without being
 * healed.
 */
#include "game/enemy/AbsorbEffect.h"

#include "ext/util/Lib.h"
#include "game/Chip.h"
#include "game/Fighter.h"
#include "game/effect/Trail.h"
#include "library/ui/Graphics.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::game::enemy {
namespace {

constexpr int FLIGHT_FRAME = 20;
constexpr int LIFE_COLOR = Graphics::GetColorOfRGB(112, 255, 112);

}  // namespace

AbsorbEffect::AbsorbEffect(Fighter& unit, float heal, float x, float y)
    : EffectBase(x, y), f_(unit), ranX_(Lib::GetRand(-100, 100)), ranY_(Lib::GetRand(-50, 50)), value_(heal) {}

bool AbsorbEffect::HasReceiver() const {
    return !f_.IsDead() && f_.chip_;
}

bool AbsorbEffect::Update() {
    if (!HasReceiver()) return false;
    // Calls 1 to 19 just move the dot; the 20th pays out and ends the effect.
    if (++frame_ < FLIGHT_FRAME) return true;
    AppData::GetInstance().PlaySe(R::Sound::SND_SE_BUTTON05);
    f_.SetHP(f_.HP() + value_);
    return false;
}

void AbsorbEffect::Draw(Graphics& g) {
    if (!HasReceiver()) return;
    // The end point is read anew on each draw, so the curve follows a unit that moves during the
    // flight.
    const effect::Trail trail{{x_, y_}, {ranX_, ranY_}, {f_.DrawX(), f_.DrawY() - Chip::Height / 2.0f}, FLIGHT_FRAME};
    trail.Draw(g, LIFE_COLOR, frame_);
}

}  // namespace kabbit::game::enemy
