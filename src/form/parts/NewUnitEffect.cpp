/*
 * Plays the arrival of a hired unit in three steps: a flight into a sliding box, its attack with
 * two captions, and a hold on the last pose. Update moves `step_` and `frame_` on, and Draw
 * derives every position from those two without changing them. The effect holds a reference to the
 * model, which must outlive it.
 */
#include "form/parts/NewUnitEffect.h"

#include <algorithm>

#include "data/FighterModel.h"
#include "ext/util/LibMath.h"
#include "form/SubForm.h"
#include "game/Colors.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int STEP_FRAMES = 20;
// Integer division: the flight ends exactly on its target as long as BEZIER_END is a multiple of
// STEP_FRAMES.
constexpr int CURVE_PER_FRAME = Graph::BEZIER_END / STEP_FRAMES;
constexpr int HOLD_FRAMES = 10;
constexpr int BOX_SLIDE_FRAMES = 18;
constexpr int BOX_SIZE = 80;
constexpr int DARKNESS = 200;
constexpr int LEAP_HEIGHT = 100;
constexpr int CAPTION_SIZE = 10;

}  // namespace

bool NewUnitEffect::IsOver() const {
    return step_ == Step::Hold && frame_ > HOLD_FRAMES;
}

const Motion& NewUnitEffect::Attack() const {
    return R::Body::Motion(model_.motionAttack_);
}

void NewUnitEffect::Update() {
    // Flight and attack both last beyond frame 20, which gives the captions time to settle. An
    // attack motion of 12 frames therefore still ends on the 21st update, and one of 35 on the
    // 36th. Hold has no successor, so its count runs on and IsOver() turns true at frame 11.
    if (++frame_ <= STEP_FRAMES) return;
    if (step_ == Step::Flight) {
        Start(Step::Attack);
    } else if (step_ == Step::Attack && frame_ > Attack().GetMaxFrame()) {
        Start(Step::Hold);
    }
}

void NewUnitEffect::Start(Step step) {
    step_ = step;
    frame_ = 0;
}

RectF NewUnitEffect::Draw(Graphics& g) const {
    const GameView& view = GameView::GetInstance();
    const bool flying = step_ == Step::Flight;
    SubForm::FillDark(g, flying ? Graph::Easing(0, DARKNESS, STEP_FRAMES, frame_, 0) : DARKNESS);

    // The box takes 18 frames to slide in, so it stands still shortly before the unit lands at
    // frame 20.
    const int slide = flying ? Graph::Easing(view.GameWidth, 0, BOX_SLIDE_FRAMES, frame_, Graph::EASE_OUT) : 0;
    const auto content = [&](float w, float h) {
        if (!flying) DrawCaptions(g, w, h);
    };
    const RectF box =
        SubForm::DrawBox(g, view.GameWidth / 2 + slide, view.GameHeight / 2, BOX_SIZE, BOX_SIZE, content, CENTRED);
    // The unit aims for the middle of the screen and not for the box's X, which is still moving
    // during the flight. The slide leaves Y alone, so the feet land 60 below the top of a box 80
    // high.
    DrawUnit(g, view.GameWidth / 2, box.Y + 0.75f * box.H);
    return box;
}

void NewUnitEffect::DrawCaptions(Graphics& g, float w, float h) const {
    // Capped because the attack can last longer than the curve; in Hold the captions rest at its
    // end.
    const int t = step_ == Step::Attack ? std::min(frame_ * CURVE_PER_FRAME, Graph::BEZIER_END) : Graph::BEZIER_END;
    const auto swingIn = [&](const std::string& text, float fromSide, float y, int anchor) {
        // A caption 40 wide with `fromSide` -1 starts 40 left of the centre, is pulled towards 40
        // right of it, so that it swings a little past, and settles at 0.
        const float reach = fromSide * Lib::StringWidth(g, CAPTION_SIZE, text);
        Lib::DrawString(g, CAPTION_SIZE, text, w / 2 + Lib::BezierF(reach, -reach, 0, t), y, ANCHOR_CENTER | anchor);
    };
    // Cuts off the parts of the captions that are still outside the box. Each push needs its pop,
    // or later drawing would stay clipped.
    g.PushClip(0, 0, w, h);
    g.SetColor(colors::WHITE);
    swingIn(model_.Name(), -1, 4, ANCHOR_TOP);
    swingIn(SubForm::LT("参戦！！"), 1, h - 4, ANCHOR_BOTTOM);
    g.PopClip();
}

void NewUnitEffect::DrawUnit(Graphics& g, float targetX, float targetY) const {
    if (step_ == Step::Flight) {
        // The control point lies 100 above the midpoint of start and target, which bends the path
        // into a leap. From (40, 200) to (160, 140) it is (100, 70).
        const auto [x, y] = Graph::BezierF(x_, y_, (x_ + targetX) / 2, (y_ + targetY) / 2 - LEAP_HEIGHT, targetX,
                                           targetY, frame_ * CURVE_PER_FRAME);
        Lib::DrawMotion(g, Attack(), x, y, 0);
        return;
    }
    // Frames count from 0, so a motion of 12 ends on 11. The cap holds that pose when the attack
    // step outlasts a short motion.
    const int last = Attack().GetMaxFrame() - 1;
    Lib::DrawMotion(g, Attack(), targetX, targetY, step_ == Step::Attack ? std::min(frame_, last) : last);
}

}  // namespace kabbit::form
