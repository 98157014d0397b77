/*
 * Throws a child out of an enemy and turns it into a real enemy on landing. The constructor picks
 * the model and the landing cell, Draw shows the child on an arc between the two points, and
 * Update creates it through the parent's EnemyControl when the flight is over. The parent is still
 * read at that moment, so it must outlive the effect even if it has died.
 */
#include "game/enemy/DivideEffect.h"

#include <algorithm>

#include "data/EnemyModel.h"
#include "ext/util/Lib.h"
#include "game/EnemyControl.h"
#include "game/enemy/Enemy.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "main/Xls.h"

namespace kabbit::game::enemy {
namespace {

constexpr int FLIGHT_FRAME = 40;
constexpr float ARC_HEIGHT = 30;

}  // namespace

DivideEffect::DivideEffect(Enemy& parent) : DivideEffect(parent, parent.Model().breedingId_) {}

DivideEffect::DivideEffect(Enemy& parent, std::span<const int> ids)
    : EffectBase(parent.x_, parent.y_), parent_(parent), model_(Xls::EnemyModelList()[parent.parent_.GetBreedId(ids)]) {
    // A boss throws from the hit sprite of its current frame. Without such a sprite HitSprite
    // gives (0, 0), and the child starts at the boss's feet.
    if (parent.isBoss_) {
        const Sprite mouth = parent.HitSprite();
        x_ += mouth.X * Enemy::BOSS_SCALE;
        y_ += mouth.Y * Enemy::BOSS_SCALE;
    }
    const auto [ax, ay] = parent.field_.GetChipIndex(parent.x_, parent.y_);
    // Rolls that fall off the grid are repeated. Clamping the parent's cell first keeps the grid
    // within reach, so the loop can end even when the parent stands outside it.
    do {
        // Never in column 0, from where it would be through before anybody could stop it.
        endAx_ = std::max(std::clamp(ax, 0, Field::SizeW - 1) + Lib::GetRand(-1, 2), 1);
        endAy_ = std::clamp(ay, 0, Field::SizeH - 1) + Lib::GetRand(-Field::SizeH, Field::SizeH);
    } while (!Field::Contains(endAx_, endAy_));
}

bool DivideEffect::Update() {
    if (++frame_ <= FLIGHT_FRAME) return true;
    EnemyControl& control = parent_.parent_;
    Enemy& child = control.NewEnemy(model_.id_);
    // Inheriting comes before placing, so the child enters its row with its final hit points and
    // resistance.
    child.InheritFrom(parent_);
    // A warping model is constructed in STATE_WARP_IN, but the throw has already been its
    // entrance.
    if (child.state_ == Enemy::STATE_WARP_IN) child.ChangeState(Enemy::STATE_ATTACK_WAIT);
    control.AddEnemy(child, endAx_, endAy_);
    return false;
}

void DivideEffect::Draw(Graphics& g) {
    // Plants are constructed in STATE_ENTRY, so they fly in the motion they will show on landing.
    const bool rooted = model_.type_ == EnemyModel::TYPE_PLANT;
    const Motion& motion = Enemy::GetMotion(model_, rooted ? model_.motionEntry_ : model_.motionWalk_);
    const auto [endX, endY] = parent_.field_.GetEnemyPos(endAx_, endAy_);
    // The control point lies 30 above the midpoint, which lifts the middle of the curve by half of
    // that, 15.
    const auto [x, y] = Graph::BezierF(x_, y_, (x_ + endX) / 2, (y_ + endY) / 2 - ARC_HEIGHT, endX, endY,
                                       frame_ * (Graph::BEZIER_END / FLIGHT_FRAME));
    EnemyModel::Draw(g, model_, motion, x, y, frame_ % motion.Length(), 1);
}

}  // namespace kabbit::game::enemy
