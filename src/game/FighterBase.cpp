/*
 * Runs what units and buildings have in common each tick: healing, poison, the slide of a push and
 * the jump on arrival. Update advances the counters, while JumpInfo and PushInfo only turn them
 * into an opacity, a height or a position for drawing. The cell is held twice, as chip_, which may
 * be null, and as lastChip_, which keeps coordinates available off the grid.
 */
#include "game/FighterBase.h"

#include "cfg/Config.h"
#include "data/MagicData.h"
#include "ext/util/LibMath.h"
#include "ext/util/LibRender.h"
#include "game/Colors.h"
#include "game/Field.h"
#include "game/PlayerData.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "main/R.h"

namespace kabbit::game {
namespace {

constexpr int JUMP_FRAMES = 20;
constexpr float POISON_TICKS_TO_DIE = 250;
constexpr int HEAL_TINT = Graphics::GetColorOfRGB(128, 255, 128);

}  // namespace

float FighterBase::PushInfo::X() const {
    return Graph::Easing(sx_, ex_, BACK_MAX_FRAME, frame_, edging_);
}

float FighterBase::PushInfo::Y() const {
    return Graph::Easing(sy_, ey_, BACK_MAX_FRAME, frame_, edging_);
}

// Taking the cell by reference means lastChip_ is never null, which Ax, Ay, DrawX and DrawY rely
// on.
FighterBase::FighterBase(Field& field, int id, Chip& chip, bool jump, int jumpWait)
    : UnitBase(field, TYPE_PLAYER),
      chip_(&chip),
      jump_(jump),
      jumpWait_(jumpWait),
      jumpWaitMax_(jumpWait),
      lastChip_(&chip) {
    modelId_ = id;
}

void FighterBase::MoveTo(Chip* chip) {
    chip_ = chip;
    if (chip) lastChip_ = chip;
}

void FighterBase::Update() {
    UnitBase::Update();
    HealMagic();
    // Poison follows the healing, so on a healing cell the two offset each other. With a maximum
    // of 500 it costs 2 points a tick.
    if (IsStatePoison()) SetHP(hp_ - hpMax_ / POISON_TICKS_TO_DIE);
    // Frames 1 to 10 are kept, the tenth being the end point; the eleventh call drops the slide.
    if (pushInfo_ && !pushInfo_->Update()) pushInfo_.reset();
    // The short circuit holds jumpFrame_ at 0 until the wait has dropped below zero. A wait of 0
    // starts the jump on the first tick, a wait of 3 on the fourth.
    if (jump_ && --jumpWait_ < 0 && ++jumpFrame_ > JUMP_FRAMES) jump_ = false;
}

float FighterBase::HealPerTick() const {
    return hpMax_ * 0.25f / Config::FPS;
}

void FighterBase::HealMagic() {
    if (!chip_ || !chip_->HasMagic(MagicData::TYPE_HEAL) || IsDead()) return;
    // Three quarters of the common rate: a maximum of 400 regains 75 points a second. The dead are
    // turned away above, so a healing cell cannot revive them.
    SetHP(hp_ + HealPerTick() * 0.5f * 1.5f);
    HealUnitState();
}

bool FighterBase::RecoverAndCheckActive() {
    // While the healing lasts, frost and stuns are ignored rather than removed; any still active
    // count again once it ends.
    if (field_.Player().auren_.healTime_ <= 0) return !IsStateFreeze() && !IsStan();
    SetHP(hp_ + HealPerTick());
    return true;
}

FighterBase::Jump FighterBase::JumpInfo() const {
    if (!jump_) return {};
    // Fades in on the spot while waiting, from transparent at the full wait towards opaque as it
    // runs out.
    if (jumpWait_ > 0) return {.alpha = Graph::Easing(0, 255, jumpWaitMax_, jumpWaitMax_ - jumpWait_, 0)};
    return {.h = Lib::BezierF(0, -60, 0, jumpFrame_ * (Lib::BEZIER_STEPS / JUMP_FRAMES))};
}

int FighterBase::BodyColor() const {
    return field_.Player().auren_.healTime_ > 0 ? HEAL_TINT : GetStateColor();
}

void FighterBase::DrawTinted(Graphics& g, int color, int alpha, FunctionRef<void()> draw) {
    // Pushes replace the alpha and tint of the caller, so they are made only when they change something.
    if (color != 0) g.PushBlendColor(color);
    if (alpha != 255) g.PushAlpha(alpha);
    draw();
    if (alpha != 255) g.PopAlpha();
    if (color != 0) g.PopBlendColor();
}

void FighterBase::DrawBubble(Graphics& g, float x, float y) const {
    if (bubbleShield_ > 0)
        Lib::DrawMotion(g, R::Effect::Bubble(), x, y, Motion::CURRENT_FRAME, Motion::ALL_LAYERS,
                        ANCHOR_CENTER | ANCHOR_BOTTOM);
}

void FighterBase::DrawBars(Graphics& g, float x, float y, float progress) const {
    // Both bars hang from their bottom edges, 2 apart, which is the height of the upper one.
    DrawBar(g, x, y - 1, progress, colors::BLUE, ANCHOR_CENTER | ANCHOR_BOTTOM, BAR_WIDTH, BAR_HEIGHT);
    DrawHPBar(g, x, y + 1, ANCHOR_CENTER | ANCHOR_BOTTOM, BAR_WIDTH);
}

}  // namespace kabbit::game
