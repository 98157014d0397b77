/*
 * Drives a player unit as a state machine that is stepped once per Update. Charge runs wait_ down
 * outside the attack state and TakeCharge spends it, moving the unit from waiting to attacking or,
 * for some types, making magic power. Frame advances the motion and tells UpdateAttack when a blow
 * lands. The cells a unit can reach are cached by MoveTo, so any change of cell has to go through
 * it. Attack is worked out on each call, since link bonuses and auras change during battle.
 */
#include "game/Fighter.h"

#include "data/Ability.h"
#include "data/ChipModel.h"
#include "data/FighterModel.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "game/Build.h"
#include "game/Colors.h"
#include "game/Field.h"
#include "game/PlayerData.h"
#include "game/effect/Money.h"
#include "library/ui/Motion.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::game {
namespace {

constexpr int AFTER_IMAGE_ALPHA = 64;

/// Healing and repairs scale with the attack value.
float HealPower(float attack) {
    // An attack of 330 gives 4.
    return attack / 330 * 4;
}

}  // namespace

Fighter::Fighter(Field& field, int id, Chip& chip, bool jump, int jumpWait)
    : FighterBase(field, id, chip, jump, jumpWait), model_(Xls::FighterModelList()[id]) {
    hpMax_ = model_.StateHP();
    hp_ = hpMax_;
    baseAttack_ = model_.StateAttack();
    attackWait_ = model_.StateSpeed();
    range_ = model_.Range();
    for (std::size_t type = 0; type < abilities_.size(); ++type) {
        abilities_[type] = model_.OpenAbility(static_cast<int>(type));
    }
    // Starts with a full wait, so the first yield does not come at once.
    if (model_.type_ == FighterModel::TYPE_MAGIC_POW) wait_ = attackWait_;
    // The field it carries stays tied to this cell's link bonus and magic, wherever the unit is pushed.
    if (HasAbility(Ability::RICE_PRODUCT)) build_ = &field.Create<Build>(field, ChipModel::TYPE_FIELD, chip);
    ++field.Player().stageScore_.unitCount_.at(id);
    // Comes last because it reads range_ to build the side cells.
    MoveTo(&chip);
}

// The base call goes first because the areas are taken around the unit's new position. With a null
// cell the old lists are kept.
void Fighter::MoveTo(Chip* chip) {
    FighterBase::MoveTo(chip);
    if (!chip) return;

    const auto area = [&](bool isAttack) {
        return model_.GetArea(field_, Ax(), Ay(), isAttack, false).value_or(FighterModel::Cells{});
    };
    neighbourhood_ = field_.GetAreaChips(Field::AREA_SQUARE, Ax(), Ay());
    auraArea_ = area(false);
    attackArea_ = area(true);
    sideArea_.clear();
    for (const auto& [dx, dy] : model_.AddRange()) {
        // Range 3 adds up to three cells in each direction; those off the grid are left out.
        for (int step = 1; step <= range_; ++step) {
            if (Chip* side = field_.GetAryChip(Ax() + step * dx, Ay() + step * dy)) sideArea_.push_back(side);
        }
    }
}

// A unit pushed off the grid has no cell and loses the link bonus, but keeps the aura's
// multiplier.
float Fighter::Attack() const {
    const float attack = chip_ ? baseAttack_ * chip_->bonusRatio_ / Chip::NO_BONUS : baseAttack_;
    const AurenData& auren = field_.Player().auren_;
    return auren.attackUpTime_ > 0 ? attack * auren.attackUpMul_ : attack;
}

int Fighter::MotionId() const {
    if (state_ == STATE_WAIT) return model_.motionWait_;
    if (state_ == STATE_ATTACK_WAIT) return model_.motionAttackWait_;
    // Guard and reflect also end up here and share the attack motion.
    return HasAbility(Ability::ATK_UPGRADE) ? model_.motionAttackLv2_ : model_.motionAttack_;
}

library::ui::Motion& Fighter::Motion() const {
    return R::Body::Motion(MotionId());
}

// Returns true on an attack frame whose top layer shows the hit marker. When the motion ends
// frame_ goes back to 0, which callers take as the sign that one round is over.
bool Fighter::Frame() {
    const auto& motion = Motion();
    progress_ = 0;
    if (++frame_ >= motion.Length()) frame_ = 0;
    if (state_ != STATE_ATTACK) return false;
    const std::optional<Sprite> last = motion.GetSprite(frame_, motion.LayerCount() - 1);
    return last && last->TexId == HIT_MARKER;
}

void Fighter::Update() {
    FighterBase::Update();
    if (!RecoverAndCheckActive()) return;
    if (HasAbility(Ability::HEAL)) SetHP(hp_ + HealPerTick() * 0.5f);
    // Read and cleared only on active ticks, so a hit taken while inactive is still noticed on the
    // first active one.
    const bool wasHit = std::exchange(isHit_, false);

    if (state_ != STATE_ATTACK) Charge();
    if (HasAbility(Ability::REPAIR)) Repair();
    if (build_) {
        // Lends the unit's boost to the carried field for this one update.
        build_->boostTime_ = boostTime_;
        build_->Update();
        build_->boostTime_ = 0;
    }

    switch (state_) {
    case STATE_WAIT: UpdateWait(wasHit); break;
    case STATE_ATTACK_WAIT:
        Frame();
        // The charge is spent even when no target is left, and the unit then goes back to waiting.
        if (TakeCharge()) ChangeState(FindTargets() ? STATE_ATTACK : STATE_WAIT);
        break;
    case STATE_ATTACK: UpdateAttack(); break;
    case STATE_GUARD: UpdateGuard(); break;
    case STATE_REFLECT:
        Frame();
        if (frame_ == 0) ChangeState(STATE_WAIT);
        break;
    }
}

// Each supporter adds a quarter of the step: boosted with two supporters, a tick takes off 2 +
// 0.25 * 2 * 2 = 3. Once below zero wait_ falls no further.
void Fighter::Charge() {
    if (field_.Player().auren_.unitBoostTime_ > 0) {
        wait_ = 0;
    } else if (wait_ >= 0) {
        const float step = IsBoost() ? 2 : 1;
        wait_ -= step + 0.25f * step * chip_->supportCount_;
    }
}

// The overshoot carries into the next wait: -0.5 with an attackWait_ of 100 becomes 99.5.
// attackWait_ must be above zero, or the loop would not end.
bool Fighter::TakeCharge() {
    if (wait_ > 0) return false;
    while (wait_ <= 0) wait_ += attackWait_;
    return true;
}

void Fighter::Repair() {
    for (Chip* chip : neighbourhood_) {
        Build* building = chip->Building();
        if (!building || building->IsDead()) continue;
        // The factors make 0.375 per tick, so an attack of 330 repairs 1.5.
        building->SetHP(building->HP() + HealPower(Attack()) * 0.25f * 1.5f);
        if (field_.IsMarkFrame()) field_.AddMark(R::Effect::HealRepair(), *chip);
    }
}

void Fighter::UpdateWait(bool wasHit) {
    switch (model_.type_) {
    case FighterModel::TYPE_MAGIC_POW:
        Frame();
        if (TakeCharge()) MakeMagicPower();
        break;
    case FighterModel::TYPE_HEAL:
        Frame();
        HealArea();
        break;
    case FighterModel::TYPE_SHIELD:
        if (wasHit) {
            ChangeState(STATE_GUARD);
            // Has to follow ChangeState, because Motion() depends on the state. The guard runs
            // backwards and so starts at the last frame.
            frame_ = Motion().Length() - 1;
        } else {
            Frame();
        }
        break;
    case FighterModel::TYPE_NONE:
    case FighterModel::TYPE_REFLECT:
    case FighterModel::TYPE_WIND:
    case FighterModel::TYPE_QUAKE:
    case FighterModel::TYPE_SUPPORT: Frame(); break;
    default:
        if (FindTargets()) {
            ChangeState(STATE_ATTACK_WAIT);
        } else {
            Frame();
        }
    }
}

void Fighter::UpdateAttack() {
    const bool lands = Frame();
    const bool ended = frame_ == 0;
    if (!lands && !ended) return;

    // Targets are looked up anew when the blow lands and when the motion ends, so the earlier
    // choice does not decide either.
    const bool hasTargets = FindTargets();
    if (lands && hasTargets) Strike();
    if (ended) ChangeState(hasTargets ? STATE_ATTACK_WAIT : STATE_WAIT);
}

void Fighter::UpdateGuard() {
    // The guard is the attack motion played backwards at half speed.
    const int frame = Motion().Length() - 1 - ++shieldFrame_ / 2;
    // With 10 frames and a counter starting from 0, the first call shows frame 9, the next two
    // frame 8, and the 20th gives -1 and ends the guard.
    if (frame >= 0) {
        frame_ = frame;
    } else {
        ChangeState(STATE_WAIT);
    }
}

void Fighter::MakeMagicPower() {
    const int level = static_cast<int>(model_.AbilityValue(Ability::MAGIC_CHARGE) + 1);
    // At level 1 the draw runs from 100 to 300, which makes 0.0005 to 0.0015. The cast keeps the
    // divisions from rounding down to 0.
    const float power = static_cast<float>(Lib::GetRand(100 * level, 300 * level)) / 10000 / 20;
    effect::Money::Add(field_, *this, effect::Money::TYPE_MAGIC_POW, power, true);
}

void Fighter::HealArea() {
    // Heals on even frames only. The loop runs on odd ones too, so states are still cured. An
    // attack of 330 restores 4 to most patients and 1 to a fellow healer.
    const float amount = field_.ScreenFrame() % 2 == 0 ? HealPower(Attack()) : 0;
    const bool showMarks = field_.IsMarkFrame();
    for (Chip* chip : auraArea_) {
        FighterBase* patient = chip->Living();
        if (!patient || patient == this) continue;
        if (HasAbility(Ability::HEAL_STATE)) patient->HealUnitState();
        const Fighter* unit = patient->AsFighter();
        const bool isHealer = unit && unit->model_.type_ == FighterModel::TYPE_HEAL;
        patient->SetHP(patient->HP() + (isHealer ? amount / 4 : amount));
        if (showMarks) field_.AddMark(R::Effect::Heal(), *chip);
    }
}

// A slide or jump moves only the body, while the bubble and bars stay at the given point.
void Fighter::Draw(Graphics& g, float x, float y, float scale) {
    const float bodyX = pushInfo_ ? pushInfo_->X() : x - hitX_;
    const float bodyY = (pushInfo_ ? pushInfo_->Y() : y) - 2 + JumpInfo().h;
    DrawBody(g, bodyX, bodyY, scale);
    DrawBubble(g, x, y);
    if (model_.type_ == FighterModel::TYPE_MAGIC && state_ == STATE_ATTACK) DrawMagicStrip(g, bodyX, bodyY);

    if (IsDead() || !showInfo_) return;
    // The charge bar fills as the wait runs out: 25 left of 100 shows 0.75.
    DrawBars(g, x, y, 1 - wait_ / attackWait_);
    DrawEffectIcon(g, x, y - Chip::Height);
    if (build_) {
        DrawBar(g, x, y - 3, build_->Ratio(), colors::RED, ANCHOR_CENTER | ANCHOR_BOTTOM, BAR_WIDTH, BAR_HEIGHT);
    }
}

void Fighter::DrawBody(Graphics& g, float x, float y, float scale) const {
    const AurenData& auren = field_.Player().auren_;
    if (auren.attackUpTime_ > 0) scale *= 1.5f;
    const auto draw = [&](float atX) {
        Lib::DrawMotion(g, Motion(), atX, y, frame_, Motion::ALL_LAYERS, ANCHOR_LEFT, scale);
    };
    // Drawn before the body so that the body covers it, leaving a trail 4 pixels to the left.
    if (auren.unitBoostTime_ > 0) DrawTinted(g, 0, AFTER_IMAGE_ALPHA, [&] { draw(x - 4); });
    DrawTinted(g, BodyColor(), JumpInfo().alpha, [&] { draw(x); });
}

void Fighter::DrawMagicStrip(Graphics& g, float x, float y) const {
    const auto& strip = R::Body::MagicEffect();
    const std::optional<Sprite> sprite = strip.GetSprite(frame_, 0);
    Image* image = sprite ? strip.GetImage(*sprite) : nullptr;
    if (!image) return;
    // Stretched to the full field width whatever the sprite's own width. It uses the body's
    // frame_, which keeps both in step.
    g.DrawScaledImage(*image, x + sprite->X, y + sprite->Y, Field::Width, sprite->H, sprite->U, sprite->V, sprite->W,
                      sprite->H);
}

}  // namespace kabbit::game
