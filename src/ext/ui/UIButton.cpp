/*
 * Draws a button through a callback, registers its touch area and plays its press effect. The
 * public draw methods place the box and build a key for the area; DrawArea then looks up marker
 * and touch by that key, shrinks the box while pressed and calls Render, or RenderScroll for a
 * list row. One button may be drawn at several places, so press state is kept per key in
 * touchEffect_. Touches and markers work only while the parent form is on top, so Init has to come
 * first.
 */
#include "ext/ui/UIButton.h"

#include <algorithm>
#include <cmath>

#include "ext/util/LibMath.h"
#include "ext/util/LibRender.h"
#include "form/MyFormBase.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "library/util/Numeric.h"
#include "main/AppData.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::ext::ui {
namespace {

/// The frames a press takes to shrink the button.
constexpr int EFFECT_MAX = 2;
constexpr int MARKER_BLINK_FRAMES = 20;

/// Where to draw, under a scale of `scale`, so that the box shrinks about its centre. The scale also acts on the
/// origin.
float CentreUnderScale(float position, float size, float origin, float scale) {
    // With position 10, size 100, origin 0 and scale 0.9 this gives 15 / 0.9, about 16.7. Scaled,
    // the box runs from 15 to 105, and its centre stays at 60.
    return (position - (scale * origin - origin) - (scale * size - size) / 2) / scale;
}

}  // namespace

UIButton::TouchCommand& UIButton::TouchCommand::Through(bool through) {
    through_ = through;
    return *this;
}

UIButton::TouchCommand& UIButton::TouchCommand::Mark(bool mark) {
    mark_ = mark;
    return *this;
}

UIButton::TouchCommand& UIButton::TouchCommand::MaxPriority(bool max) {
    maxPriority_ = max;
    return *this;
}

// Sets all four sides at once, replacing the margins given to Click, Repeat and the like.
UIButton::TouchCommand& UIButton::TouchCommand::Margin(int left, int right, int top, int bottom) {
    left_ = left;
    right_ = right;
    top_ = top;
    bottom_ = bottom;
    return *this;
}

UIButton::TouchCommand UIButton::Click(int valueId, int value, int left, int right, int top, int bottom, bool through,
                                       bool mark, bool max) {
    return {TouchCommand::TYPE_CLICK, {valueId, value}, left, right, top, bottom, through, mark, max};
}

UIButton::TouchCommand UIButton::Repeat(int valueId, int value, int left, int right, int top, int bottom, bool through,
                                        bool max) {
    return {TouchCommand::TYPE_REPEAT, {valueId, value}, left, right, top, bottom, through, false, max};
}

UIButton::TouchCommand UIButton::Enter(int valueId, int value, int left, int right, int top, int bottom, bool through,
                                       bool max) {
    return {TouchCommand::TYPE_ENTER, {valueId, value}, left, right, top, bottom, through, false, max};
}

UIButton::TouchCommand UIButton::KeyClick(int keyId, int value, int left, int right, int top, int bottom, bool through,
                                          bool mark, bool max) {
    return {TouchCommand::TYPE_KEY_CLICK, {keyId, value}, left, right, top, bottom, through, mark, max};
}

UIButton::TouchCommand UIButton::KeyRepeat(int keyId, int value, int left, int right, int top, int bottom, bool through,
                                           bool max) {
    return {TouchCommand::TYPE_KEY_REPEAT, {keyId, value}, left, right, top, bottom, through, false, max};
}

void UIButton::Init(MyFormBase& form) {
    parent_ = &form;
    // The form hands out the number that keeps this button's touches apart from others. The form
    // is held by plain pointer and must outlive its use here.
    TouchId = GameView::ID_BUTTON_EVENT + form.GetButtonId();
}

void UIButton::Dispose() {
    // Returns the bare number that Init got from the form, without the base. A button that had no
    // Init has nothing to return.
    if (parent_) parent_->FreeButtonId(TouchId - GameView::ID_BUTTON_EVENT);
}

void UIButton::Reset() {
    // Leaves the touched flags alone, so a finger still down does not sound the press again.
    for (TouchEffect& effect : touchEffect_) effect.frame_ = 0;
}

void UIButton::SetSize(float w, float h) {
    // ButtonSize is asked at each placement, so a button may also supply a size that changes; this
    // one is fixed.
    ButtonSize = [w, h] { return std::array{w, h}; };
}

void UIButton::SetSize(const Motion& motion) {
    // Measures all frames together, so the touch area does not change as the motion plays.
    const Rect bounds = motion.GetBoundingRect(Motion::ALL_FRAMES);
    SetSize(bounds.W, bounds.H);
}

bool UIButton::IsOnTop() const {
    return parent_ && parent_->IsTopForm();
}

RectF UIButton::Place(float x, float y, int anchor) const {
    // Without ButtonSize the box is 0 by 0 and the anchor has no size to work with.
    const std::array<float, 2> size = ButtonSize ? ButtonSize() : std::array<float, 2>{};
    const float w = std::trunc(size[0]);
    const float h = std::trunc(size[1]);
    Lib::AnchorPosF(x, y, w, h, anchor);
    return {x, y, w, h};
}

RectF UIButton::Draw(Graphics& g, float x, float y, const std::optional<TouchCommand>& command, int o, int anchor) {
    const RectF box = Place(x, y, anchor);
    // No command means no key, so the button gets no touch area, marker, sound or press effect.
    if (!command) return DrawArea(g, box, std::nullopt, o, nullptr);

    if (IsOnTop()) AddTouchCommand(g, *command, ToInt(box.X), ToInt(box.Y), ToInt(box.W), ToInt(box.H), o);
    // The key repeats the id and values that AddTouchCommand registers, which is how DrawArea
    // finds the touch again.
    return DrawArea(g, box, TouchKey{TouchId, command->value.id, command->value.num}, o, nullptr);
}

RectF UIButton::Draw(Graphics& g, float x, float y, const TouchKey& area, int o, int anchor) {
    const RectF box = Place(x, y, anchor);
    if (IsOnTop()) {
        // Takes the whole box in screen position, without the clipping and the touchEventList_
        // entry of the command overload.
        GameView::GetInstance().AddTouch(area.touchId_, box.X + g.OriginFX(), box.Y + g.OriginFY(), box.W, box.H,
                                         area.valueId_, area.value_, nullptr, {}, this);
    }
    return DrawArea(g, box, area, o, nullptr);
}

RectF UIButton::DrawScrollList(Graphics& g, int w, int h, int index, bool select, const TouchKey& area) {
    const ScrollInfo row{index, select};
    // The box starts at 0, 0 because the list has already moved the origin to the row, and the
    // list also registers the touch. The row index serves as o for the press sound.
    return DrawArea(g, {0, 0, w, h}, area, index, &row);
}

RectF UIButton::DrawArea(Graphics& g, RectF box, const std::optional<TouchKey>& area, int o, const ScrollInfo* row) {
    // Render and sound callbacks may release the button while it is drawing.
    const auto keepAlive = weak_from_this().lock();
    const bool live = area && IsOnTop();
    // Set before rendering so that a DrawMarker call inside the callback sees this area's state.
    Marker = live && GameView::CheckMarker(area->touchId_, area->valueId_, area->value_);
    const bool touched = live && GameView::GetInstance().CheckTouch(area->touchId_, area->valueId_, area->value_);

    // Also stepped when the form is not on top; touched is then false, so a shrunken button grows
    // back.
    const int frame = area ? StepPressEffect(*area, touched, o) : 0;
    if (frame > 0) {
        const float scale =
            Graph::Easing(1.0f, row ? ScrollEffectScale : TouchEffectScale, EFFECT_MAX, frame, Graph::EASE_OUT);
        // Uses the scale before PushScale changes it. The returned box keeps this shifted position
        // while the effect runs.
        box.X = CentreUnderScale(box.X, box.W, g.OriginFX(), scale);
        box.Y = CentreUnderScale(box.Y, box.H, g.OriginFY(), scale);
        g.PushScale(g.Scale() * scale);
    }

    Lib::AddPushOrigin(g, box.X, box.Y);
    if (row && RenderScroll) RenderScroll(g, ToInt(box.W), ToInt(box.H), row->index_, row->isSelect_);
    if (!row && Render) Render(g, box.W, box.H, o);
    Lib::PopOrigin(g);

    if (frame > 0) g.PopScale();
    return box;
}

/// Sounds a press that has just begun, and returns the area's effect frame.
int UIButton::StepPressEffect(const TouchKey& area, bool touched, int o) {
    const auto effect = std::find_if(touchEffect_.begin(), touchEffect_.end(),
                                     [&](const TouchEffect& each) { return each.area == area; });
    if (effect == touchEffect_.end()) {
        // An area seen for the first time starts at frame 0, so it begins to shrink on the next
        // draw.
        touchEffect_.push_back({area, touched});
        if (touched && TouchEffectEnable) PlayPressSound(o);
        return 0;
    }

    const bool began = touched && !effect->touched;
    effect->touched = touched;
    // Held, a known area goes 1, 2, 2; released, it goes back 1, 0.
    effect->frame_ = TouchEffectEnable ? Lib::Clamp(effect->frame_ + (touched ? 1 : -1), 0, EFFECT_MAX) : 0;
    // Read before the sound, because a PlaySe callback that draws could grow touchEffect_ and
    // invalidate the iterator.
    const int frame = effect->frame_;
    if (began) PlayPressSound(o);
    return frame;
}

void UIButton::PlayPressSound(int o) const {
    if (PlaySe) {
        PlaySe(o);
    } else {
        AppData::GetInstance().PlaySe(R::Sound::SND_SE_BUTTON05);
    }
}

void UIButton::AddTouchCommand(Graphics& g, const TouchCommand& tc, int x, int y, int w, int h, int o) {
    const std::optional<Rect> visible = Lib::ClipArea(g, x, y, w, h);
    // A button that is clipped away gets neither a touch area nor a list entry.
    if (!visible) return;

    TouchOption option;
    option.Flag((tc.mark_ ? TouchOption::FLAG_MARKER : 0) | (tc.through_ ? TouchOption::FLAG_THROUGH : 0) |
                (tc.maxPriority_ ? TouchOption::FLAG_MAX_PRIORITY : 0));
    option.Margin(tc.left_, tc.right_, tc.top_, tc.bottom_);
    // Margins are added after clipping, so they may reach past the visible part: 5 on the left and
    // right moves x by -5 and widens the area by 10.
    GameView::AddTouch(g, TouchId, visible->X - tc.left_, visible->Y - tc.top_, visible->W + tc.left_ + tc.right_,
                       visible->H + tc.top_ + tc.bottom_, {tc.value.id, tc.value.num}, option);

    // Stores a copy that carries o, leaving the caller's command unchanged.
    touchEventList_.emplace_back(tc).value.o = o;
}

void UIButton::DrawMarker(Graphics& g, float x, float y, int w, int h, bool force) {
    if (!Marker && !force) return;
    // Two nested outlines sit at insets 1 and 2 for counts 0 to 19, then at 0 and 1 for 20 to 39,
    // which makes the marker pulse.
    const int inset = loopCounter_ / MARKER_BLINK_FRAMES % 2 == 0 ? 1 : 0;
    g.SetColor(AppData::COLOR_MARKER);
    for (const int ring : {inset, inset + 1}) g.DrawRect(x + ring, y + ring, w - 2 * ring - 1, h - 2 * ring - 1);
}

}  // namespace kabbit::ext::ui
