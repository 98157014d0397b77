/*
 * Flies one puff to each cell around a point and turns it into a gas cloud on landing. The
 * constructor fixes the goals and staggered delays, Update counts them down and hands landed puffs
 * to the enemy control, and Draw derives positions from the frame counts. Update reports false
 * once no puff is left.
 */
#include "game/enemy/GusBullet.h"

#include "data/TerrainModel.h"
#include "ext/util/LibRender.h"
#include "game/EnemyControl.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"

namespace kabbit::game::enemy {
namespace {

constexpr int PUFF_INTERVAL = 4;
constexpr int FLIGHT_FRAME = 12;

}  // namespace

GusBullet::GusBullet(Field& field, int type, float x, float y) : EffectBase(x, y), field_(field), type_(type) {
    const auto [ax, ay] = field.GetChipIndex(x, y);
    for (const Chip* chip : field.GetAreaChips(Field::AREA_SQUARE, ax, ay)) {
        const auto [toX, toY] = field.GetEnemyPos(chip->Ax, chip->Ay);
        effects_.push_back({PUFF_INTERVAL * static_cast<int>(effects_.size()), 0, toX, toY});
    }
}

bool GusBullet::Update() {
    for (Effect& puff : effects_) {
        // frame_ stands still until the wait is over: a puff with wait 0 lands on the 12th update,
        // one with wait 4 on the 15th.
        if (--puff.wait_ <= 0 && ++puff.frame_ >= FLIGHT_FRAME) {
            field_.Enemies().AddGus(Gus::CreateGus(field_, type_, puff.x_, puff.y_, true));
        }
    }
    std::erase_if(effects_, [](const Effect& puff) { return puff.frame_ >= FLIGHT_FRAME; });
    return !effects_.empty();
}

void GusBullet::Draw(Graphics& g) {
    const Motion* motion = TerrainModel::GetGusMotion(type_);
    if (!motion) return;
    for (const Effect& puff : effects_) {
        if (puff.wait_ > 0) continue;
        Lib::DrawMotion(g, *motion, Graph::Easing(x_, puff.x_, FLIGHT_FRAME, puff.frame_, 100),
                        Graph::Easing(y_, puff.y_, FLIGHT_FRAME, puff.frame_, 100), puff.frame_ % motion->Length());
    }
}

}  // namespace kabbit::game::enemy
