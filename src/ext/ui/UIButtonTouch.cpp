/*
 * Turns a touch event on one of a button's areas into handler calls, simulated key input and a new
 * `index_`. `ButtonTouchEvent` finds the commands of the last draw whose value matches the touched
 * area, and `OnTouchEvent` reports enter, rest and leave before it branches on the command type.
 * Tap commands also go through `Confirm`, which keeps its mark in `GameView`, outside the button.
 */
#include "ext/ui/UIButton.h"
#include "form/MyFormBase.h"
#include "library/ui/Canvas.h"
#include "surface/GameView.h"

namespace kabbit::ext::ui {
namespace {

/// Takes the handler by value, because a handler may assign a new one to its own button.
template <class Handler, class... Args>
void Fire(Handler handler, const Args&... args) {
    if (handler) handler(args...);
}

/// The two-tap rule: false when this tap has only marked the area.
bool Confirm(const TouchComponent& area) {
    // For a marking area with id 0 and number 3, the first tap finds no matching mark, sets it and
    // returns false; the next tap on it matches, clears the mark and returns true.
    if (area.Check(TouchOption::FLAG_MARKER) && !GameView::CheckMarker(area.id, area.value.id, area.value.num)) {
        GameView::SetMarker(area.Key());
        return false;
    }
    GameView::ClearMarker();
    return true;
}

}  // namespace

void UIButton::ButtonTouchEvent(const Event& e) {
    // Holds a reference until the loop ends, since a handler may drop the last other one to this
    // button.
    const auto keepAlive = weak_from_this().lock();
    for (std::size_t i = 0; i < touchEventList_.size(); ++i) {
        // A copy, read by index with the size checked anew each round: a handler that draws or
        // clears the button changes the list, which would invalidate references and iterators.
        const TouchCommand command = touchEventList_[i];
        const TouchComponent::Value& touched = e.component->value;
        if (touched.id == command.value.id && touched.num == command.value.num) OnTouchEvent(e, command);
    }
}

void UIButton::OnTouchEvent(const Event& e, const TouchCommand& com) {
    const Value& value = com.value;
    if (e.IsLettingGo()) Fire(TouchEventLost, value);
    if (e.type == Event::ENTER) Fire(TouchEventEnter, value);
    if (e.type == Event::ON) Fire(TouchEventOn, value);

    switch (com.commandType_) {
    case TouchCommand::TYPE_CLICK: OnClick(e, value); break;
    case TouchCommand::TYPE_REPEAT:
        if (repeatList_.OnTouchEvent(e)) Fire(TouchEvent, value);
        break;
    case TouchCommand::TYPE_ENTER:
        if (e.type != Event::ENTER && e.type != Event::UP) break;
        // Set before `TouchEvent` fires, so that handler already sees the new index.
        if (!TouchEventEnter) index_ = value.num;
        Fire(TouchEvent, value);
        break;
    case TouchCommand::TYPE_KEY_CLICK:
        OnKeyClick(e, value);
        Fire(KeyEvent, e.type, value.num);
        break;
    case TouchCommand::TYPE_KEY_REPEAT:
        OnKeyRepeat(e, value);
        Fire(KeyEvent, e.type, value.num);
        break;
    }
}

void UIButton::OnClick(const Event& e, const Value& value) {
    if (e.type != Event::CLICK) return;
    // Stored before `Confirm`, so even a tap that only marks the area changes the screen's value.
    if (value.id != 0) parent_->SetTouchValue(value.id, value.num);
    Fire(Confirm(*e.component) ? TouchEvent : MarkerEvent, value);
}

void UIButton::OnKeyClick(const Event& e, const Value& value) {
    if (e.type != Event::CLICK) return;
    NoteKeyPress(value);
    if (value.id != 0) parent_->SetTouchValue(value.id, value.num);
    if (Confirm(*e.component)) Canvas::GetInstance().KeyClick(value.id != 0 ? value.id : Canvas::KEY_SELECT);
}

void UIButton::OnKeyRepeat(const Event& e, const Value& value) {
    // Id 0 presses no key here, unlike in `OnKeyClick`, but the press is still noted.
    if (e.IsHolding()) {
        NoteKeyPress(value);
        if (value.id != 0) Canvas::GetInstance().KeyDown(value.id);
    } else if (e.IsLettingGo() && value.id != 0) {
        Canvas::GetInstance().KeyUp(value.id);
    }
}

void UIButton::NoteKeyPress(const Value& value) {
    if (!TouchKeyPress) index_ = value.num;
    Fire(TouchKeyPress, value);
}

}  // namespace kabbit::ext::ui
