#include "game/enemy/AbsorbEffect.h"

#include "ext/util/Lib.h"
#include "game/Chip.h"
#include "game/Fighter.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::game::enemy {
namespace {

constexpr int FLIGHT_FRAME = 20;
constexpr int TRAIL_DOTS = 6;
constexpr int HEAD_SIZE = 8;

}  // namespace

AbsorbEffect::AbsorbEffect(Fighter& unit, float heal, float x, float y)
    : EffectBase(x, y), f_(unit), ranX_(Lib::GetRand(-100, 100)), ranY_(Lib::GetRand(-50, 50)), value_(heal) {}

bool AbsorbEffect::HasReceiver() const {
    return !f_.IsDead() && f_.chip_;
}

bool AbsorbEffect::Update() {
    if (!HasReceiver()) return false;
    if (++frame_ < FLIGHT_FRAME) return true;
    AppData::GetInstance().PlaySe(R::Sound::SND_SE_BUTTON05);
    f_.SetHP(f_.HP() + value_);
    return false;
}

void AbsorbEffect::Draw(Graphics& g) {
    if (!HasReceiver()) return;
    for (int dot = 0; dot < TRAIL_DOTS && dot <= frame_; ++dot) {
        const int t = (frame_ - dot) * (Lib::BEZIER_STEPS / FLIGHT_FRAME);
        const float x = Lib::BezierF(x_, x_ + ranX_, f_.DrawX(), t);
        const float y = Lib::BezierF(y_, y_ + ranY_, f_.chip_->CenterY(), t);
        const auto size = static_cast<float>(HEAD_SIZE - dot);
        g.SetColor(112, 255, 112, Graph::Easing(96, 24, TRAIL_DOTS - 1, dot, 0));
        g.FillArc(x - size / 2, y - size / 2, size, size, 0, 360);
    }
}

}  // namespace kabbit::game::enemy
