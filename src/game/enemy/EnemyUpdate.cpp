// An enemy's tick: what the field does to it, then what it does itself.

#include <algorithm>
#include <cmath>

#include "data/EnemyModel.h"
#include "data/MagicData.h"
#include "ext/util/Lib.h"
#include "game/EnemyControl.h"
#include "game/PlayerData.h"
#include "game/effect/Money.h"
#include "game/enemy/Enemy.h"
#include "library/graph/Graph.h"
#include "main/AppData.h"

namespace kabbit::game::enemy {
namespace {

constexpr float WIND_PUSH = 130;
/// Each slow count, and each kind of aura, takes this much off the pace.
constexpr float SLOW_STEP = 0.25f;
constexpr int MAGIC_SLOW_COUNT = 2;
constexpr int POISON_DROP_PERIOD = 66;
constexpr float POISON_DROP = 0.01f;
constexpr float HIGH_SPEED_WALK = 3;
constexpr int IDLE_WAITS_BEFORE_WARP = 2;
constexpr int FIRST_PLANT_COLUMN = 3;

}  // namespace

// Deals with whatever can hold up the whole tick (stopped time, a jump, an object still arriving)
// before _Update runs. The base class is updated even when one of these then ends the tick.
void Enemy::Update() {
    UnitBase::Update();
    if (field_.Player().auren_.stopTime_ > 0) {
        armorTime_ = 0;
        return;
    }
    armorTime_ = std::max(armorTime_ - 1, 0);
    if (jumpFlag_ && UpdateJump()) return;

    if (objInfo_) {
        const bool arriving = objInfo_->kind_ == ObjectInfo::Kind::Missile && !isDamageOk_;
        const bool casket = objInfo_->kind_ == ObjectInfo::Kind::Casket;
        // A missile is run from here only until it arrives. On the tick its Update reports false,
        // it becomes open to damage and goes on into _Update, which may run it once more in the
        // same tick.
        if ((arriving || casket) && objInfo_->Update()) return;
        isDamageOk_ = true;
        // A casket ends its tick here, without the wind, cell effects and slides of _Update.
        if (casket) return;
    }
    _Update();
}

/// True while the enemy is waiting to jump or in the air.
bool Enemy::UpdateJump() {
    // The short circuit holds jumpFrame_ still until the wait is over: with a jumpWait_ of 3, two
    // calls only wait and the third is the first frame in the air. The landing call returns false,
    // so the enemy acts in that same tick.
    if (--jumpWait_ > 0 || ++jumpFrame_ <= JUMP_FRAME) return true;
    isDamageOk_ = true;
    jumpFlag_ = false;
    return false;
}

void Enemy::_Update() {
    UpdateWind();
    highSpeed_ = std::max(highSpeed_ - 1, 0);
    for (Captive& captive : capture_) ++captive.frame;
    std::erase_if(capture_, [](const Captive& captive) { return captive.frame > CAPTURE_FRAME; });

    // Looked up after the wind has moved the enemy but before any slide or step, and the state
    // steps below work with this cell.
    Chip* chip = field_.GetChip(x_, y_);
    // Off the board the armour time is refilled every tick, so it runs down only while a cell is
    // under the enemy.
    if (!chip) armorTime_ = ARMOR_TIME;

    // Cell effects are gathered anew each tick. Without this reset an enemy would keep the effects
    // of cells it has left.
    isQuake_ = isWind_ = 0;
    isFreeze_ = isGravity_ = isPoison_ = false;
    const bool resist = objInfo_ ? objInfo_->kind_ != ObjectInfo::Kind::Terrain : isBoss_ || isResist_;
    if (IsStatePoison() && PoisonDamage(resist)) return;

    const std::optional<Drag> drag = FeelCells(resist);
    // The order matters. A frozen or dead enemy makes no slow progress, a frame sat out also holds
    // up a slide, and a stunned enemy still slides because the push is handled before the stun is
    // checked.
    if (!drag || !PassSlow(drag->count, resist) || UpdatePush() || IsStan() || IsStateFreeze()) return;
    if (objInfo_) {
        objInfo_->Update();
        return;
    }

    isQuake_ = std::min(isQuake_, 1.0f);
    isWind_ = std::min(isWind_, 1.0f);
    if (state_ != STATE_ATTACK && wait_ >= 0) wait_ -= highSpeed_ > 0 ? 2.0f : 1.0f;
    // Runs before the switch, so an enemy that has finished fading in already takes its waiting
    // step this tick.
    UpdateWarp();

    switch (state_) {
    case STATE_WALK:
        // The ratio is never below 1: the speeds in the table allow for the quarter that is always lost.
        StepWalk(chip, Speed() * (highSpeed_ > 0 ? HIGH_SPEED_WALK : 1) * (1 - SLOW_STEP * drag->ratio));
        break;
    case STATE_ENTRY:
        if (Frame().end_) ChangeState(STATE_ATTACK_WAIT);
        break;
    case STATE_ATTACK_WAIT: StepAttackWait(chip); break;
    case STATE_ATTACK: StepAttack(chip); break;
    case STATE_SUPPORT: StepSupport(); break;
    default: break;
    }
}

void Enemy::UpdateWind() {
    if (windFrame_ <= 0) return;
    --windFrame_;
    const float limit = field_.RightLimit();
    const float push = windMax_ ? limit : isBoss_ || isResist_ ? WIND_PUSH / 2 : WIND_PUSH;
    // The place is worked out from where the wind began, not added to x_, so steps walked
    // meanwhile are overwritten. The cap also ends a windMax_ push at the right limit.
    x_ = std::min(Graph::Easing(windPos_, windPos_ + push, WIND_MAX, WIND_MAX - windFrame_, 100), limit);
}

/// None when a magic has frozen or killed the enemy.
std::optional<Enemy::Drag> Enemy::FeelCells(bool resist) {
    Drag drag;
    int auraCount = 0;
    for (const Chip* chip : GetUnderChip()) {
        isQuake_ = std::max(isQuake_, chip->quake_);
        isWind_ = std::max(isWind_, chip->wind_);
        // Wind and quake auras on one cell add up, but between cells only the strongest counts.
        // This is kept apart from the slow counts of magic, which are added to it after the loop.
        auraCount = std::max(auraCount, chip->attackSlowWind_ + chip->attackSlowQuake_);
        drag.ratio = std::max(drag.ratio, chip->SlowRatio());
        if (!FeelMagic(*chip, resist, drag.count)) return std::nullopt;
    }
    drag.count += auraCount;
    return drag;
}

// Returns false when the tick must end: a freeze on an enemy that does not resist, or a true
// result from PoisonDamage. A resisting enemy is only slowed by the freeze.
bool Enemy::FeelMagic(const Chip& chip, bool resist, int& slowCount) {
    const MagicData* magic = chip.fieldMagic();
    if (!magic || !magic->IsEnemy()) return true;

    if (magic->type_ == MagicData::TYPE_FREEZE) {
        isFreeze_ = true;
        slowCount += MAGIC_SLOW_COUNT;
        return resist;
    }
    // The flag lets gravity count once per tick, however many of the enemy's cells carry it.
    // Poison is guarded the same way, so its damage and its drop counter also advance once.
    if (magic->type_ == MagicData::TYPE_GRAVITY && !isGravity_) {
        isGravity_ = true;
        slowCount += MAGIC_SLOW_COUNT;
    } else if (magic->type_ == MagicData::TYPE_POISON && !isPoison_) {
        isPoison_ = true;
        if (++poisonFrame_ % POISON_DROP_PERIOD == 0) {
            effect::Money::Add(field_, *this, effect::Money::TYPE_MAGIC_POW, POISON_DROP, false);
        }
        return !PoisonDamage(resist);
    }
    return true;
}

/// A slowed enemy sits some frames out. True when it takes part in this one.
bool Enemy::PassSlow(int count, bool resist) {
    if (count < 1) return true;
    if (resist) count = std::max(count / 2, 1);
    // A count of 1 adds 0.75 per tick, so the enemy acts in three ticks out of four; 2 adds 0.5,
    // every other tick; 3 or more stays at 0.25, one in four. Resistance turns 3 into 1 but never
    // cancels a slow. The remainder is carried over to keep these shares exact.
    slowProgress_ += std::max(SLOW_STEP, 1 - SLOW_STEP * count);
    if (slowProgress_ < 1) return false;
    slowProgress_ = std::fmod(slowProgress_, 1.0f);
    return true;
}

/// True while the enemy slides.
bool Enemy::UpdatePush() {
    if (!pushInfo_) return false;
    if (++pushInfo_->frame_ > PushInfo::MAX_FRAME) {
        pushInfo_.reset();
        return false;
    }
    x_ = pushInfo_->X();
    y_ = pushInfo_->Y();
    return true;
}

void Enemy::UpdateWarp() {
    if (state_ != STATE_WARP_IN && state_ != STATE_WARP_OUT) return;
    if (++warpFrame_ <= FADE_MAX) return;
    warpFrame_ = 0;
    if (state_ == STATE_WARP_OUT) {
        // The enemy changes cells between the two fades, when it has finished fading out.
        MoveToRandomCell(Model().range_);
        ChangeState(STATE_WARP_IN);
    } else {
        ChangeState(STATE_ATTACK_WAIT);
    }
}

void Enemy::MoveToRandomCell(int firstColumn) {
    const int ax = Lib::GetRand(firstColumn, Field::SizeW - 1);
    parent_.SetAryPos(*this, ax, Lib::Random(Field::SizeH));
}

void Enemy::StepWalk(Chip* chip, float speed) {
    const int kind = Model().atkType_;
    if (kind != EnemyModel::ATK_NONE && chip && !GetTarget().empty()) {
        ChangeState(STATE_ATTACK_WAIT);
        return;
    }
    Frame();
    x_ -= speed;
    // The counter keeps rising while nobody is near, so once the wait is over support starts on
    // the first step that finds a neighbour.
    if (kind == EnemyModel::ATK_SUPPORT && ++supportWait_ >= AttackWait() && !GetAreaEnemy().empty()) {
        supportWait_ = 0;
        ChangeState(STATE_SUPPORT);
    }
}

void Enemy::StepAttackWait(Chip* chip) {
    const int type = Model().type_;
    if (type == EnemyModel::TYPE_PLANT && !chip) {
        MoveToRandomCell(FIRST_PLANT_COLUMN);
        ChangeState(STATE_ENTRY);
    }
    Frame();
    if (wait_ > 0) return;
    while (wait_ <= 0) wait_ += std::max(AttackWait(), 1.0f);

    if (type == EnemyModel::TYPE_PLANT || !GetTarget().empty()) {
        ChangeState(STATE_ATTACK);
    } else if (type != EnemyModel::TYPE_WARP) {
        ChangeState(STATE_WALK);
    } else if (++warpCount_ >= IDLE_WAITS_BEFORE_WARP) {
        warpCount_ = 0;
        ChangeState(STATE_WARP_OUT);
    }
}

void Enemy::StepAttack(Chip* chip) {
    const int type = Model().type_;
    const auto targets = GetTarget();
    const bool attacks = type == EnemyModel::TYPE_PLANT || !targets.empty();
    const int next = type == EnemyModel::TYPE_WARP ? STATE_WARP_OUT : attacks ? STATE_ATTACK_WAIT : STATE_WALK;

    // A hurried enemy plays two frames of its attack per tick, unless the first one already ended
    // it. If no target is left, the motion still plays out but strikes nothing, except for a
    // plant, which needs no target.
    for (int passes = highSpeed_ > 0 ? 2 : 1; passes > 0 && state_ == STATE_ATTACK; --passes) {
        const FrameInfo frame = Frame();
        if (attacks && frame.hit_) AddRange(targets, chip);
        if (frame.end_) ChangeState(next);
    }
}

void Enemy::StepSupport() {
    const FrameInfo frame = Frame();
    if (frame.hit_) {
        AppData::GetInstance().PlaySe(Model().seId_);
        SpeedUpNeighbours();
    }
    if (frame.end_) ChangeState(STATE_WALK);
}

void Enemy::SpeedUpNeighbours() const {
    // The time is set, not added, so repeated support restarts the hurry instead of stacking it.
    for (Enemy* other : GetAreaEnemy()) other->highSpeed_ = HIGH_SPEED_FRAME;
}

}  // namespace kabbit::game::enemy
