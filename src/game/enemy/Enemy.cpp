/*
 * Sets up enemies and answers what the rest of the battle asks about them: their strength,
 * animation frame, hit point, cells and neighbours. Most values come from the shared model and are
 * adjusted here for mini bosses, which are boss models created without the big flag. state_
 * selects the motion through MotionId, Frame advances it, and HitSprite reads the frame reached.
 * Carriers of special objects have no model from their constructor, so Model must not be called on
 * them before HasModel has been asked.
 */
#include "game/enemy/Enemy.h"

#include <algorithm>
#include <cstdlib>

#include "data/EnemyModel.h"
#include "ext/util/Lib.h"
#include "game/EnemyControl.h"
#include "game/Field.h"
#include "game/enemy/EnemyCasket.h"
#include "game/enemy/EnemyTerrain.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::game::enemy {
namespace {

/// Hit points at level 1, whatever the model says.
constexpr float MINI_BOSS_HP = 50;
constexpr float MINI_BOSS_CHILD_HP = 25;

constexpr float MINI_BOSS_ATTACK = 2.5f;
/// A boss model is worth a whole stage's reward; as a mini boss it gives this fraction of it.
constexpr float MINI_BOSS_MONEY_DIVISOR = 50;
constexpr float GOLD_MONEY = 2.5f;

}  // namespace

// Just the two ends are stored; X and Y derive the position from frame_, which whoever drives the
// slide counts up to MAX_FRAME.
Enemy::PushInfo::PushInfo(float x, float y, int edging, int dir)
    : edging_(edging),
      sx_(x),
      sy_(y),
      ex_(x + Lib::DIR_LIST[dir][0] * Chip::Width),
      ey_(y + Lib::DIR_LIST[dir][1] * Chip::Height) {}

float Enemy::PushInfo::X() const {
    return Graph::Easing(sx_, ex_, MAX_FRAME, frame_, edging_);
}

float Enemy::PushInfo::Y() const {
    return Graph::Easing(sy_, ey_, MAX_FRAME, frame_, edging_);
}

Enemy::Enemy(EnemyControl& control, Field& field, int modelId, bool big, int jumpWait)
    : UnitBase(field, TYPE_ENEMY),
      parent_(control),
      isBoss_(big),
      createId_(control.NextCreateId()),
      jumpFlag_(jumpWait > 0),
      jumpWait_(jumpWait) {
    // The id has to be set before anything below, since Model and IsMiniBoss both look the model
    // up through it.
    modelId_ = modelId;
    const EnemyModel& model = Model();
    hp_ = hpMax_ = IsMiniBoss() ? GetMiniBossMaxHP() : model.HP();
    isAchieve_ = !IsMiniBoss();
    isResist_ = isBoss_ || IsMiniBoss();

    // The first state depends on how the model arrives; those that walk in also get armour time.
    if (model.type_ == EnemyModel::TYPE_PLANT) {
        ChangeState(STATE_ENTRY);
    } else if (model.type_ == EnemyModel::TYPE_WARP) {
        ChangeState(STATE_WARP_IN);
    } else {
        armorTime_ = ARMOR_TIME;
        ChangeState(STATE_WALK);
    }
}

Enemy::Enemy(EnemyControl& control, Field& field) : UnitBase(field, TYPE_ENEMY), parent_(control) {
    // An id of -1 makes HasModel false, and IsMiniBoss then answers false without touching the
    // model list.
    modelId_ = -1;
    isDamageOk_ = false;
}

Motion& Enemy::GetMotion(const EnemyModel& model, int motionId) {
    return model.resFolder_ == EnemyModel::RES_MASCOT ? R::Mascot::Motion(motionId) : R::Enemy::Motion(motionId);
}

EnemyModel& Enemy::Model() const {
    return Xls::EnemyModelList()[modelId_];
}

bool Enemy::IsMiniBoss() const {
    return !isBoss_ && HasModel() && Model().isBoss_;
}

float Enemy::Attack() const {
    return Model().Attack() * (IsMiniBoss() ? MINI_BOSS_ATTACK : 1);
}

// Mini bosses that have to come close, or never attack, make up for it in speed and hit points.
float Enemy::Speed() const {
    const EnemyModel& model = Model();
    const float speed = model.GetSpeed();
    if (!IsMiniBoss()) return speed;
    switch (model.atkType_) {
    case EnemyModel::ATK_RANGE:
    case EnemyModel::ATK_AREA: return speed * 2;
    case EnemyModel::ATK_NONE: return speed * 4;
    default: return speed;
    }
}

float Enemy::GetMiniBossMaxHP() const {
    const EnemyModel& model = Model();
    const float hp = EnemyModel::GetHP(MINI_BOSS_HP, model.Lv());
    // At level 1 this gives 125 to those that must come close, 200 to those that do not attack or
    // only support, and 50 to the others.
    switch (model.atkType_) {
    case EnemyModel::ATK_RANGE:
    case EnemyModel::ATK_AREA: return hp * 2.5f;
    case EnemyModel::ATK_NONE:
    case EnemyModel::ATK_SUPPORT: return hp * 4;
    default: return hp;
    }
}

float Enemy::Money() const {
    float money = Lib::GetRatioValueF(Model().Money(), 80, 120);
    // The factors multiply: a golden mini boss whose roll comes to 1000 is worth 1000 / 50 * 2.5 =
    // 50.
    if (IsMiniBoss()) money /= MINI_BOSS_MONEY_DIVISOR;
    return isGold_ ? money * GOLD_MONEY : money;
}

float Enemy::AttackWait() const {
    return Model().GetAttackWait();
}

int Enemy::MotionId() const {
    const EnemyModel& model = Model();
    switch (state_) {
    case STATE_WALK: return model.motionWalk_;
    case STATE_ENTRY: return model.motionEntry_;
    case STATE_ATTACK:
    case STATE_SUPPORT: return model.motionAttack_;
    case STATE_ATTACK_WAIT:
    case STATE_WARP_IN:
    case STATE_WARP_OUT: return model.motionWait_;
    default: return -1;
    }
}

int Enemy::ProgressWait() const {
    // The number of Frame calls per picture. Walking and waiting run at half the speed of the
    // other states.
    return state_ == STATE_WALK || state_ == STATE_ATTACK_WAIT ? 2 : 1;
}

Enemy::CasketInfo* Enemy::AsCasket() const {
    // The cast relies on kind_ alone, so a subclass of ObjectInfo must pass its own Kind to the
    // constructor.
    return IsObject(ObjectInfo::Kind::Casket) ? static_cast<CasketInfo*>(objInfo_.get()) : nullptr;
}

Enemy::TerrainInfo* Enemy::AsTerrain() const {
    return IsObject(ObjectInfo::Kind::Terrain) ? static_cast<TerrainInfo*>(objInfo_.get()) : nullptr;
}

TerrainModel* Enemy::GetTerrainModel() const {
    const TerrainInfo* terrain = AsTerrain();
    return terrain ? &terrain->Model() : nullptr;
}

void Enemy::ChangeState(int state) {
    UnitBase::ChangeState(state);
    // A new state starts with no cells aimed at and no attacks counted, so one attack motion does
    // not inherit the aim of the previous one.
    missilePos_.clear();
    attackCount_ = 0;
}

Enemy::FrameInfo Enemy::Frame() {
    progress_ = (progress_ + 1) % ProgressWait();
    // Calls between two pictures report nothing, so a hit frame is reported once and not again
    // while it stays on screen. A walk of 4 frames wraps after 8 calls.
    if (progress_ != 0) return {};

    const Motion& motion = BodyMotion();
    ++frame_;
    // A motion without frames would otherwise divide by zero.
    if (motion.Length() != 0) frame_ %= motion.Length();
    const bool attacking = state_ == STATE_ATTACK || state_ == STATE_SUPPORT;
    // HitSprite reads frame_, so the test has to follow the advance above.
    return {.hit_ = attacking && HitSprite().TexId == HIT_MARKER, .end_ = frame_ == 0};
}

Sprite Enemy::HitSprite() const {
    const Motion& motion = BodyMotion();
    // The marker is looked for on the last layer alone, unlike Beam::FindMuzzle, which searches
    // the layers in turn.
    return motion.GetSprite(frame_, motion.LayerCount() - 1).value_or(Sprite{});
}

void Enemy::SetWind(bool max) {
    windFrame_ = WIND_MAX;
    windPos_ = x_;
    windMax_ = max;
}

bool Enemy::PoisonDamage(bool resist) {
    // With 1000 maximum hit points a call takes 2, or 0.2 when resisted. The loss follows hpMax_,
    // so it does not shrink as the enemy weakens.
    SetHP(hp_ - hpMax_ / (resist ? 5000.0f : 500.0f));
    damageFade_ = DAMAGE_FADE_MAX;
    return IsDead();
}

void Enemy::InheritFrom(const Enemy& parent) {
    isResist_ = parent.isResist_;
    isAchieve_ = parent.isAchieve_;
    // This refills hp_ as well as setting the maximum, so it belongs right after creation, before
    // the child has taken damage.
    if (parent.IsMiniBoss()) hp_ = hpMax_ = EnemyModel::GetHP(MINI_BOSS_CHILD_HP, Model().Lv());
}

UnderChips Enemy::GetUnderChip() const {
    UnderChips chips;
    Chip* feet = field_.GetChip(x_, y_);
    // If the feet are off the grid the result is empty, even for a boss whose body would still
    // overlap some cells.
    if (!feet) return chips;
    if (!isBoss_) {
        chips.push_back(feet);
        return chips;
    }
    // The boss covers three by three cells with its feet at the bottom centre: feet in column 4,
    // row 5 give columns 3 to 5 and rows 3 to 5. Cells beyond the edge are left out. Nine is also
    // the capacity of UnderChips, which does not check it, so a larger area needs a larger array
    // there.
    for (int ay = feet->Ay - 2; ay <= feet->Ay; ++ay) {
        for (int ax = feet->Ax - 1; ax <= feet->Ax + 1; ++ax) {
            if (Chip* chip = field_.GetAryChip(ax, ay)) chips.push_back(chip);
        }
    }
    return chips;
}

std::vector<Enemy*> Enemy::GetAreaEnemy() const {
    const auto [ax, ay] = field_.GetChipIndex(x_, y_);
    const int range = Model().range_;
    std::vector<Enemy*> found;
    // The rows are limited to the grid because they index list_. Columns are compared by distance,
    // so they need no such limit; a range of 1 covers the three by three cells around the enemy.
    for (int row = std::max(ay - range, 0); row <= std::min(ay + range, Field::SizeH - 1); ++row) {
        for (Enemy* other : parent_.list_[row]) {
            const int column = field_.GetChipIndex(other->x_, other->y_).ax;
            if (other != this && std::abs(column - ax) <= range) found.push_back(other);
        }
    }
    return found;
}

}  // namespace kabbit::game::enemy
