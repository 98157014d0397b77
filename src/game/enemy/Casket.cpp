/*
 * Plays the opening of a chest and then hands out its content, as a small state machine over
 * step_. Open leads to Opened, which either pays out points and goes straight to Fade, or chooses
 * Magic or Vanish; both of those deliver when their time is up and then go to Fade, the one step
 * that ends the effect. frame_ is shared by the steps and restarts in NextStep.
 */
#include "game/enemy/Casket.h"

#include "data/MagicData.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "game/EnemyControl.h"
#include "game/effect/Money.h"
#include "game/enemy/EnemyCasket.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::game::enemy {
namespace {

constexpr int TICKS_PER_FRAME = 3;
constexpr int FADE_FRAME = 20;
constexpr int MAGIC_FRAME = 40;
constexpr int VANISH_FRAME = 20;
constexpr int BOTTOM_CENTER = ANCHOR_CENTER | ANCHOR_BOTTOM;

}  // namespace

// The chest is kept by reference, so its enemy must hold on to its objInfo_ for as long as this
// effect runs.
Casket::Casket(const Enemy::CasketInfo& chest) : EffectBase(chest.enemy_.x_, chest.enemy_.y_), chest_(chest) {}

void Casket::NextStep(Step step) {
    step_ = step;
    frame_ = 0;
}

bool Casket::Update() {
    Field& field = chest_.enemy_.field_;
    switch (step_) {
    case Step::Open:
        // Each picture lasts three ticks, so a motion of 10 frames is open on tick 30. The step
        // changes on that same tick, which keeps Draw from asking for a frame past the end.
        if (++frame_ / TICKS_PER_FRAME >= chest_.Casket().Length()) Opened();
        break;
    case Step::Fade: return frame_++ < FADE_FRAME;
    case Step::Magic:
        if (++frame_ < MAGIC_FRAME) break;
        NextStep(Step::Fade);
        // The cell is looked up at the chest's position; off the grid there is none, and the magic
        // is not handed out.
        if (Chip* chip = field.GetChip(x_, y_)) field.MoveMagic(Xls::MagicDataList()[chest_.value_], *chip);
        break;
    case Step::Vanish:
        if (frame_ == 0) AppData::GetInstance().PlaySe(R::Sound::SND_SE_IEFFECT4);
        if (++frame_ < VANISH_FRAME) break;
        NextStep(Step::Fade);
        // The enemies are erased once the flash has reached its full size, not when it starts.
        field.Enemies().Erase();
        break;
    }
    return true;
}

void Casket::Opened() {
    // Points are credited through Money pieces with their own flight, so the chest can fade at
    // once. The other contents are delivered by Update after their animation.
    if (chest_.IsPoint()) {
        effect::Money::Add(chest_.enemy_.field_, chest_.enemy_, chest_.type_, static_cast<float>(chest_.value_), true);
        NextStep(Step::Fade);
    } else {
        NextStep(chest_.type_ == Enemy::CasketInfo::TYPE_MAGIC ? Step::Magic : Step::Vanish);
    }
}

void Casket::Draw(Graphics& g) {
    const Motion& motion = chest_.Casket();
    g.PushAlpha(step_ == Step::Fade ? Graph::Easing(255, 0, FADE_FRAME, frame_, 0) : 255);
    Lib::DrawMotion(g, motion, x_, y_, step_ == Step::Open ? frame_ / TICKS_PER_FRAME : motion.Length() - 1,
                    Motion::ALL_LAYERS, BOTTOM_CENTER);
    g.PopAlpha();

    if (step_ == Step::Vanish) {
        // The size is a diameter, so the flash ends with a radius of one Field::Width while its
        // alpha falls to 0.
        const float size = Graph::Easing(10.0f, 2.0f * Field::Width, VANISH_FRAME, frame_, 0);
        g.SetColor(255, 255, 255, Graph::Easing(255, 0, VANISH_FRAME, frame_, 0));
        g.FillArc(x_ - size / 2, y_ - size / 2, size, size, 0, 360);
    } else if (step_ == Step::Magic) {
        const int toss = Lib::Bezier(-12, -60, 0, MAGIC_FRAME, frame_);
        Xls::MagicDataList()[chest_.value_].Draw(g, x_, y_ + toss, BOTTOM_CENTER);
    }
}

}  // namespace kabbit::game::enemy
