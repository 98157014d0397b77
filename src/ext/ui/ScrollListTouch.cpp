/*
 * Turns touches and the select key into scrolling, taps and long presses. Drawing registers a drag
 * area and one area per visible row; OnTouchEvent passes drag events to touchCamera_ and scroll
 * button events to repeatList_. A drag past either end builds up the effect camera, a rubber band
 * that CameraUpdate lets spring back after release. Straying from the start sets
 * touchCommandCnacel_, which stops rows from registering taps until the touch ends. Long presses
 * are counted by UpdateLongTouch while drawing and collected by IsLongTouch.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "ext/ui/ScrollList.h"
#include "ext/util/LibMath.h"
#include "ext/util/LibRender.h"
#include "library/ui/Canvas.h"
#include "library/util/Numeric.h"
#include "surface/GameView.h"

namespace kabbit::ext::ui {
namespace {

/// A touch that strays further than this many pixels is no longer a tap.
constexpr float TAP_SLOP = 3;
// A press must exceed this, so it counts as long from frame 21.
constexpr int LONG_TOUCH_FRAMES = 20;
/// The value of the scroll button that steps backwards.
constexpr int SCROLL_BUTTON_BACK = 1;

// A pull of 10 shrinks to 8.5, then about 7.2, and snaps to 0 once below 1.
constexpr float RUBBER_BAND_RETURN = 0.85f;
constexpr float RUBBER_BAND_MIN_PULL = 0.1f;

/// The drag area while a drag is on, so that it goes on outside the list.
constexpr RectF EVERYWHERE(-1000, -1000, 2000, 2000);

}  // namespace

// Touch areas

bool ScrollList::IsDragAreaHeld() const {
    // The pair 0 and CamMax() must match what AddTouchSlipScroll registers.
    return GameView::GetInstance().CheckFirstTouch(idCamera_, 0, CamMax());
}

bool ScrollList::IsScrollBarHeld() const {
    return GameView::GetInstance().CheckTouch(GameView::ID_VSCROLLBAR, 0, valueScroll_);
}

void ScrollList::AddTouchSlipScroll(Graphics& g, float x, float y, float w, float h) const {
    if (touchCommandCnacel_ || IsDragAreaHeld()) {
        // CamMax() travels as the touch's value and comes back in OnDragAreaEvent as the drag
        // limit.
        GameView::AddTouch(g, idCamera_, EVERYWHERE.X, EVERYWHERE.Y, EVERYWHERE.W, EVERYWHERE.H, {0, CamMax()},
                           TouchOption{TouchOption::FLAG_CANCEL_SCREEN_LIMIT});
    } else {
        GameView::AddTouch(g, idCamera_, x, y, w, h, {0, CamMax()});
    }
}

void ScrollList::AddTouchSlipClick(Graphics& g, float x, float y, float w, float h, int valueId, int value,
                                   bool isMark) const {
    if (touchCommandCnacel_ || IsScrollBarHeld()) return;
    // A row clipped away entirely gets no area, and one that is partly hidden can be tapped only
    // where it shows.
    if (const std::optional<Rect> visible = Lib::ClipArea(g, x, y, w, h)) {
        GameView::AddTouch(g, GameView::ID_DRUG_CLICK, visible->X, visible->Y, visible->W, visible->H, {valueId, value},
                           TouchOption{TouchOption::FLAG_THROUGH | (isMark ? TouchOption::FLAG_MARKER : 0)});
    }
}

// Events

void ScrollList::OnTouchEvent(const TouchEvent& e) {
    // A handler may drop the last other reference to the list.
    const auto keepAlive = weak_from_this().lock();
    if (e.component->id == idCamera_) OnDragAreaEvent(e);
    if (e.component->id == idScrollChange_) OnScrollButtonEvent(e);
}

void ScrollList::OnDragAreaEvent(const TouchEvent& e) {
    switch (e.type) {
    case TouchEvent::DOWN:
        touchCamera_.OnDown(e);
        touchCommandCnacel_ = false;
        // Calls a copy, so a handler that replaces onEvent_ does not destroy itself while running.
        if (const ClickEvent handler = onEvent_) handler(e);
        break;
    case TouchEvent::UP:
    case TouchEvent::LOST:
        touchCamera_.OnUp(e);
        touchCommandCnacel_ = false;
        break;
    case TouchEvent::CLICK:
        if (clickEvent_) touchCamera_.OnClick([&e, handler = clickEvent_] { handler(e); });
        break;
    case TouchEvent::GRID_DRAG: {
        const int camMax = e.component->value.num;
        // Must come before OnDrag, since it works out the target from the camera position before
        // this step.
        if (touchCamera_.IsDragging()) OnDragStep(e, camMax);
        touchCamera_.OnDrag(e, camMax, camMax);
        break;
    }
    default: break;
    }
}

void ScrollList::OnDragStep(const TouchEvent& e, int camMax) {
    const float step = isHorizontal_ ? e.dx : e.dy;
    const float target = Camera() - step;
    const float limit = EffectCameraMax();
    if ((target < 0 || target > camMax) && limit > 0) {
        // The further it is stretched, the less it gives: with a limit of 100 and 50 already
        // pulled, a step of 10 adds 5. The test for limit > 0 above also keeps this from dividing
        // by zero.
        const float pull = std::max(RUBBER_BAND_MIN_PULL, 1 - std::abs(EffectCamera()) / limit);
        SetEffectCamera(Lib::Clamp(EffectCamera() + step * pull, -limit, limit));
    }

    const auto& start = touchCamera_.DragStart();
    // Moving back to the start does not restore the tap; the flag stays until DOWN, UP or LOST.
    if (start && Lib::Length((*start)[0], (*start)[1], e.x, e.y) > TAP_SLOP * TAP_SLOP) touchCommandCnacel_ = true;
}

void ScrollList::OnScrollButtonEvent(const TouchEvent& e) {
    // Reset before the repeat check, so events that cause no step also count as activity.
    idleFrames_ = 0;
    if (!repeatList_.OnTouchEvent(e)) return;
    _slipScrollUpdate(LimitIndex(select_ + (e.component->value.num == SCROLL_BUTTON_BACK ? -1 : 1)));
}

// Every frame

void ScrollList::CameraUpdate() {
    touchCamera_.Update();
    if (touchCamera_.IsDragging()) return;
    const float pulled = EffectCamera() * RUBBER_BAND_RETURN;
    SetEffectCamera(std::abs(pulled) < 1 ? 0 : pulled);
}

void ScrollList::EffectUpdate() {
    // Stops at INT_MAX instead of overflowing.
    idleFrames_ = touchCamera_.IsDragging() || IsScrollBarHeld() ? 0 : std::min(idleFrames_, INT_MAX - 1) + 1;
}

// Long presses

void ScrollList::UpdateLongTouch(std::optional<int> touchedRow) {
    if (!touchedRow) {
        longTouchFlag_ = false;
        longTouchWait_ = 0;
        longTouchValue_ = NO_VALUE;
    } else if (!longTouchFlag_) {
        // Moving to another row restarts the count at 1. Once a long press has fired, counting
        // waits until no row is touched.
        longTouchWait_ = *touchedRow == longTouchValue_ ? longTouchWait_ + 1 : 1;
        longTouchValue_ = *touchedRow;
    }
}

// Call once a frame: it counts the key's frames itself, and a true result uses up the press. While
// the key is down, touches are not looked at.
bool ScrollList::IsLongTouch() {
    if (Canvas::GetInstance().CheckKeyState(Canvas::KEY_SELECT)) {
        shortTouchKeyUp_ = false;
        if (longTouchKeyFlag_ || ++longTouchKeyWait_ <= LONG_TOUCH_FRAMES) return false;
        longTouchKeyWait_ = 0;
        longTouchKeyFlag_ = true;
        return true;
    }

    // True for one call after a short key press ends. A long press has already set the wait to 0,
    // so letting go of it does not count as short.
    shortTouchKeyUp_ = std::exchange(longTouchKeyWait_, 0) > 0;
    longTouchKeyFlag_ = false;
    if (longTouchWait_ <= LONG_TOUCH_FRAMES) return false;
    longTouchWait_ = 0;
    longTouchFlag_ = true;
    return true;
}

}  // namespace kabbit::ext::ui
