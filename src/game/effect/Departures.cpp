/*
 * Shows objects leaving the field. Dead throws its object along an arc for a fixed time, while
 * PushEffect draws a slide whose progress is kept in the object's pushInfo_. Both hold a reference
 * to the object, so it must outlive the effect.
 */
#include "game/effect/Departures.h"

#include "ext/util/LibMath.h"
#include "game/Field.h"
#include "game/FighterBase.h"
#include "game/enemy/Enemy.h"
#include "library/graph/Graph.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::game::effect {
namespace {

constexpr int FRAME_MAX = 30;
constexpr float FLIGHT_WIDTH = 240;

}  // namespace

Dead::Dead(UnitBase& obj)
    : EffectBase(obj.DrawX(), obj.DrawY()),
      ex_(x_ + (obj.AsEnemy() ? FLIGHT_WIDTH : -FLIGHT_WIDTH)),
      ey_(y_ + Field::Height),
      obj_(obj) {}

bool Dead::Update() {
    if (frame_ == 0) AppData::GetInstance().PlaySe(R::Sound::SND_SE_DON1);
    return ++frame_ < FRAME_MAX;
}

void Dead::Draw(Graphics& g) {
    const float x = Graph::Easing(x_, ex_, FRAME_MAX, frame_, 0);
    // The arc is pulled one field height up before it ends one field height below the start.
    const float y = Lib::BezierF(y_, y_ - Field::Height, ey_, frame_ * (Lib::BEZIER_STEPS / FRAME_MAX));
    if (Enemy* enemy = obj_.AsEnemy()) {
        enemy->Draw(g, x, y);
    } else {
        obj_.AsFighterBase()->Draw(g, x, y, 1);
    }
}

bool PushEffect::Update() {
    // Updating pushInfo_ here moves the slide on; the effect ends when that is gone or finished.
    return f_.pushInfo_ && f_.pushInfo_->Update();
}

void PushEffect::Draw(Graphics& g) {
    f_.Draw(g, x_, y_, 1);
}

}  // namespace kabbit::game::effect
