/*
 * Plays an attack in two phases: a curved flight to a cell, then a motion on that cell that deals
 * repeated damage. Update counts the flight in frame_ and the motion in motionFrame_, and Draw
 * places the picture from the same two counters.
 */
#include "game/effect/Attack.h"

#include "ext/util/LibMath.h"
#include "ext/util/LibRender.h"
#include "game/FighterBase.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::game::effect {
namespace {

constexpr int FLIGHT_FRAMES = 12;
constexpr int FRAMES_PER_HIT = 4;

}  // namespace

Attack::Attack(Chip& chip, int motionId, float x, float y, float attack, bool critical, UnitBase* u,
               const Sprite* muzzle, bool isBig)
    : EffectBase(x, y),
      motion_(R::Effect::Motion(motionId)),
      attack_(attack),
      chip_(chip),
      critical_(critical),
      damageUnit_(u),
      scale_(isBig ? BIG_SCALE : 1) {
    if (!muzzle) return;
    // The offset grows with the picture, so a big attack still starts at its muzzle.
    x_ += muzzle->X * scale_;
    y_ += muzzle->Y * scale_;
}

bool Attack::Update() {
    if (++frame_ < FLIGHT_FRAMES) return true;
    if (++motionFrame_ >= motion_.Length()) motionFrame_ = 0;
    // The occupant is looked up afresh on each tick, so a cell that empties takes no more hits.
    // The wrap to frame 0 also hits before the effect ends: a motion of 12 frames hits at 4, 8 and
    // 0.
    if (FighterBase* target = chip_.Living(); target && motionFrame_ % FRAMES_PER_HIT == 0) {
        AppData::GetInstance().PlaySe(R::Sound::SND_SE_HIT_2);
        target->Damage(attack_, critical_, damageUnit_, false);
    }
    return motionFrame_ != 0;
}

void Attack::Draw(Graphics& g) {
    const float x = Graph::Easing(x_, chip_.DrawX(), FLIGHT_FRAMES, frame_, 0);
    const float y = Lib::BezierF(y_, y_ - 40, chip_.DrawY(), frame_ * (Lib::BEZIER_STEPS / FLIGHT_FRAMES));
    Lib::DrawMotion(g, motion_, x, y, motionFrame_, Motion::ALL_LAYERS, ANCHOR_LEFT, scale_);
}

}  // namespace kabbit::game::effect
