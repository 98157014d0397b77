/*
 * Collects touch areas in a reusable pool, turns a pointer sample into queued events and hands
 * them to OnTouchEvent. BeginTouchRegist opens a new list and AddTouch fills it; ComponentEvent,
 * then DoEvent, work on it. Press state outlives a registration as TouchKeys, not pointers:
 * BeginTouchRegist saves the keys of pressed areas, and CheckTouch reads them while new areas are
 * added. It also drops undelivered events, so DoEvent must run before it.
 */
#include "library/surface/SurfaceBase.h"

#include <algorithm>
#include <cmath>

#include "form/FormManager.h"

namespace kabbit::library::surface {

using Button = TouchInput::Button;

void SurfaceBase::AddTouch(int id, float x, float y, float w, float h, int valueId, int value, const void* o,
                           const std::optional<TouchOption>& option, const UIButton* button) {
    if (!regist_) return;
    // The pool grows only when all its components are in use. The assignment below overwrites a
    // reused one entirely, so its isPush_ starts false.
    if (activeCount_ == components_.size()) components_.push_back(std::make_shared<TouchComponent>());
    *components_[activeCount_++] = {
        .id = id,
        .value = {valueId, value, o},
        .x_ = x,
        .y_ = y,
        .w_ = w,
        .h_ = h,
        .option_ = option,
        .button_ = button,
        .active_ = true,
    };
}

void SurfaceBase::AddTouch(Graphics& /*g*/, int id, float x, float y, float w, float h, int valueId, int value,
                           const void* o, const std::optional<TouchOption>& option, const UIButton* button) {
    AddTouch(id, x, y, w, h, valueId, value, o, option, button);
}

void SurfaceBase::BeginTouchRegist() {
    touchEvent_.clear();
    lastComponents_.clear();
    for (const auto& component : components_) {
        if (component->active_ && component->isPush_) lastComponents_.push_back(component->Key());
        component->active_ = false;
    }
    activeCount_ = 0;
    regist_ = true;
}

// The first touch is kept, so a press can end in a click on the same area of the next screen.
void SurfaceBase::Clear() {
    components_.clear();
    activeCount_ = 0;
    touchEvent_.clear();
    lastComponents_.clear();
    regist_ = false;
}

void SurfaceBase::ComponentEvent(const TouchInput& ti) {
    touchEvent_.clear();
    // Runs before the loop so that a drag off the first area queues LEAVE and LOST ahead of the
    // other areas' events.
    TrackFirstTouch(ti);
    for (std::size_t i = activeCount_; i-- > 0;) {
        const auto& component = components_[i];
        const bool inside = component->CheckHit(ti.x, ti.y);
        component->isPush_ = inside && ti.IsPush();
        if (inside) {
            QueueEvents(component, ti);
        } else if (ti.button_ == Button::Move && firstTouchKey_ == component->Key()) {
            LoseFirstTouch(component, ti);
        }
    }
    // Reset last, because QueueEvents needs the key to decide on CLICK. A sample with Button::None
    // also counts as up and ends the touch.
    if (ti.IsUp()) firstTouchKey_.reset();
}

void SurfaceBase::TrackFirstTouch(const TouchInput& ti) {
    const auto findTopmost = [this](auto matches) -> std::shared_ptr<TouchComponent> {
        for (std::size_t i = activeCount_; i-- > 0;) {
            if (matches(*components_[i])) return components_[i];
        }
        return nullptr;
    };

    // Just the topmost area under a Down becomes the first touch, though ComponentEvent sends
    // ENTER and DOWN to every area there. A key that is still set is kept.
    if (ti.button_ == Button::Down && !firstTouchKey_) {
        const auto touched = findTopmost([&](const TouchComponent& c) { return c.CheckHit(ti.x, ti.y); });
        if (touched) firstTouchKey_ = touched->Key();
    } else if (ti.button_ == Button::Move && firstTouchKey_) {
        const auto first = findTopmost([&](const TouchComponent& c) { return firstTouchKey_ == c.Key(); });
        if (!first || !first->CheckHit(ti.x, ti.y)) LoseFirstTouch(first, ti);
    }
}

void SurfaceBase::LoseFirstTouch(const std::shared_ptr<TouchComponent>& component, const TouchInput& ti) {
    firstTouchKey_.reset();
    // The area may not have been registered again; then the key is dropped without events, as no
    // component can carry them.
    if (!component) return;
    touchEvent_.emplace_back(TouchEvent::LEAVE, component, ti);
    touchEvent_.emplace_back(TouchEvent::LOST, component, ti);
}

void SurfaceBase::QueueEvents(const std::shared_ptr<TouchComponent>& component, const TouchInput& ti) {
    const auto queue = [&](TouchEvent::Type type) { touchEvent_.emplace_back(type, component, ti); };
    switch (ti.button_) {
    case Button::Down:
        queue(TouchEvent::ENTER);
        queue(TouchEvent::DOWN);
        break;
    case Button::Move:
        queue(TouchEvent::ON);
        if (ti.HasMoved()) queue(TouchEvent::MOVE);
        // One axis with a whole pixel is enough: a move of (0.4, 1.5) queues a GRID_DRAG that
        // carries (0, 1).
        if (std::abs(ti.dx) >= 1 || std::abs(ti.dy) >= 1) queue(TouchEvent::GRID_DRAG);
        break;
    case Button::Up:
        // A press that began elsewhere, or was seen leaving the area, ends here with UP but no
        // CLICK.
        if (firstTouchKey_ == component->Key()) queue(TouchEvent::CLICK);
        queue(TouchEvent::UP);
        break;
    case Button::None: break;
    }
}

void SurfaceBase::DoEvent() {
    const FormManagerBase& forms = FormManager::GetInstance();
    const auto top = forms.GetTopForm();
    for (std::size_t i = 0; i < touchEvent_.size() && forms.GetTopForm() == top; ++i) {
        // A copy, because the handler may Clear the list and the components.
        OnTouchEvent(TouchEvent(touchEvent_[i]));
    }
}

bool SurfaceBase::CheckTouch(int id, int valueId, int value) const {
    const TouchKey key = TouchComponent::GetKey(id, valueId, value);
    return std::find(lastComponents_.begin(), lastComponents_.end(), key) != lastComponents_.end();
}

bool SurfaceBase::CheckFirstTouch(int id, int valueId, int value) const {
    return CheckTouch(id, valueId, value) && firstTouchKey_ == TouchComponent::GetKey(id, valueId, value);
}

std::shared_ptr<TouchComponent> SurfaceBase::GetHitComponent(float x, float y) const {
    for (const auto& component : components_) {
        if (component->active_ && component->CheckHit(x, y)) return component;
    }
    return nullptr;
}

}  // namespace kabbit::library::surface
