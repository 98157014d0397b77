/*
 * Counts down a delay, then steps through a motion. Update moves both counters, and Draw shows
 * nothing until the countdown is over.
 */
#include "game/effect/MotionEffect.h"

#include "ext/util/LibRandom.h"
#include "ext/util/LibRender.h"
#include "game/Field.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/R.h"

namespace kabbit::game::effect {

MotionEffect::MotionEffect(Motion& motion, float x, float y, int wait, bool big, int anchor)
    : EffectBase(x, y), motion_(motion), wait_(2 * wait), big_(big), anchor_(anchor) {}

void MotionEffect::HitEffect(Field& field, int motionId, float x, float y) {
    x += Lib::GetRand(-6, 6);
    y += Lib::GetRand(-19, -6);
    field.AddEffect<MotionEffect>(R::Effect::Motion(motionId), x, y, 0, false, ANCHOR_CENTER | ANCHOR_MIDDLE);
}

// The short circuit holds frame_ still during the delay: a wait of 3 gives a countdown of 6, and
// the sixth call is the first to advance the frame.
bool MotionEffect::Update() {
    return --wait_ > 0 || ++frame_ < motion_.Length();
}

void MotionEffect::Draw(Graphics& g) {
    if (wait_ <= 0) Lib::DrawMotion(g, motion_, x_, y_, frame_, Motion::ALL_LAYERS, anchor_, big_ ? BIG_SCALE : 1);
}

}  // namespace kabbit::game::effect
