/*
 * Keeps the hit points, timers, status effects and stun clock that fighters, enemies and terrain
 * share, and draws the bar and icons that show them. Update runs the clocks down once a tick,
 * ActiveUnitState, StartBoost, Heal and ActiveStan wind them up, and the queries in the header
 * compare them with zero. The stun clock differs from the others: it runs on below zero, and
 * ActiveStan reads that depth to space stuns apart.
 */
#include "game/UnitBase.h"

#include "cfg/Config.h"
#include "data/FighterModel.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "game/Colors.h"
#include "game/Field.h"
#include "game/Fighter.h"
#include "game/effect/MotionEffect.h"
#include "game/enemy/Enemy.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "main/R.h"

namespace kabbit::game {
namespace {

constexpr int STAN_TICKS = 20;
/// Ticks after a stun, or after entering the field, in which no stun takes hold.
constexpr int STAN_PAUSE = 20;

enum EffectIcon { ICON_BOOST, ICON_INVINCIBLE, ICON_FIXED };

void CountDown(int& ticks) {
    if (ticks > 0) --ticks;
}

}  // namespace

void UnitBase::Update() {
    for (State& state : unitState_) state.Update();
    // Halving for ever would sink into denormal floats, which are very slow; the shake is long invisible by then.
    hitX_ = hitX_ > 0.001f ? hitX_ / 2 : 0;
    CountDown(damageFade_);
    CountDown(boostTime_);
    CountDown(invincibleTime_);
    // Not stopped at zero like the timers above, because ActiveStan needs the negative count.
    --stanWait_;
}

void UnitBase::ChangeState(int state) {
    state_ = state;
    frame_ = 0;
    progress_ = 0;
}

Enemy* UnitBase::AsEnemy() {
    return type_ == TYPE_PLAYER ? nullptr : static_cast<Enemy*>(this);
}

FighterBase* UnitBase::AsFighterBase() {
    return type_ == TYPE_PLAYER ? static_cast<FighterBase*>(this) : nullptr;
}

float UnitBase::HpRatio() const {
    return Lib::GetRatioF(hp_, hpMax_);
}

bool UnitBase::IsMiss() const {
    return IsStateDark() && Lib::RandomChoice(50);
}

// A fighter whose model resists takes no status effect. Setting one that is already running winds
// it back to full time.
void UnitBase::ActiveUnitState(int state) {
    const Fighter* unit = AsFighter();
    if (unit && unit->Model().isResist_) return;
    unitState_.at(state).Set();
}

void UnitBase::HealUnitState() {
    for (State& state : unitState_) state.time_ = 0;
}

// On a tie the lower type wins, because only a strictly shorter time replaces the choice. With
// poison at 40 ticks and darkness at 12, the tint is that of darkness.
int UnitBase::GetStateColor() const {
    const State* soonest = nullptr;
    for (const State& state : unitState_) {
        if (state.IsActive() && (!soonest || state.time_ < soonest->time_)) soonest = &state;
    }
    return soonest ? State::TYPE_COLOR[soonest->type_] : 0;
}

// A stun of value 2 lasts 40 ticks, and the next can take hold 20 ticks after it ends, once the
// clock has reached -20. A new object starts at 0 and so waits 20 ticks as well. A stun in
// progress is never extended.
void UnitBase::ActiveStan(int value) {
    if (value < 1 || stanWait_ > -STAN_PAUSE || IsOffGrid()) return;
    stanWait_ = STAN_TICKS * value;
    field_.AddEffect<effect::MotionEffect>(R::Effect::Stan(), DrawX(), DrawY(), 0, false,
                                           ANCHOR_CENTER | ANCHOR_BOTTOM);
}

bool UnitBase::IsOffGrid() {
    const FighterBase* occupant = AsFighterBase();
    return occupant && !occupant->chip_;
}

void UnitBase::Heal(int sec) {
    hp_ = hpMax_;
    invincibleTime_ = sec * Config::FPS;
    HealUnitState();
}

void UnitBase::StartBoost(int sec) {
    boostTime_ = sec * Config::FPS;
}

void UnitBase::DrawHPBar(Graphics& g, float x, float y, int anchor, float w) const {
    constexpr float HEIGHT = 2;
    if (type_ != TYPE_ENEMY) {
        DrawBar(g, x, y, HpRatio(), type_ == TYPE_PLAYER ? colors::GREEN : 0, anchor, w, HEIGHT);
        return;
    }
    g.PushAlpha(Graph::Easing(0, 255, DAMAGE_FADE_MAX / 2, damageFade_, 0));
    DrawBar(g, x, y, HpRatio(), colors::RED, anchor, w, HEIGHT);
    g.PopAlpha();
}

// A ratio of 0.25 on a bar 40 wide fills 10 over the black ground; a ratio above 1 stops at full
// width.
void UnitBase::DrawBar(Graphics& g, float x, float y, float ratio, int color, int anchor, float w, float h) {
    Lib::AnchorPosF(x, y, w, h, anchor);
    g.SetColor(colors::BLACK);
    g.FillRect(x, y, w, h);
    if (ratio <= 0) return;
    g.SetColor(color);
    g.FillRect(x, y, std::min(ratio, 1.0f) * w, h);
}

void UnitBase::DrawEffectIcon(Graphics& g, float x, float y) {
    const auto draw = [&](EffectIcon icon) {
        R::Com::EffectIcon().Draw(g, x + 3, y, icon);
        y += 8;
    };
    if (IsBoost()) draw(ICON_BOOST);
    if (IsInvincible()) draw(ICON_INVINCIBLE);
    const FighterBase* occupant = AsFighterBase();
    if (occupant && occupant->chip_ && occupant->chip_->fix_) draw(ICON_FIXED);
}

}  // namespace kabbit::game
