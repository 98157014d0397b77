/*
 * Turns queued events into one input state per frame. A button changes at most once a frame, so a
 * quick click isn't lost: with down and up both queued, one `Advance` shows the press and the next
 * the release. The first event that has to wait holds back all those behind it, which keeps their
 * order.
 */
#include "platform/common/InputQueue.h"

namespace kabbit::platform {
namespace {

bool HasChanged(const ButtonState& button) {
    return button.pressed || button.released;
}

void Set(ButtonState& button, bool down) {
    button = {.held = down, .pressed = down && !button.held, .released = !down && button.held};
}

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

}  // namespace

const Input& InputQueue::Advance() {
    // Setting a button to what it already is clears last frame's `pressed` and `released`.
    Set(input_.mouse, input_.mouse.held);
    for (ButtonState& key : input_.keys) Set(key, key.held);
    if (input_.touch && IsOver(input_.touch->phase)) input_.touch.reset();
    if (input_.touch) input_.touch->phase = TouchPhase::Stationary;

    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!events_.empty() && std::visit(apply, events_.front())) events_.pop_front();
    return input_;
}

bool InputQueue::Apply(const MouseEvent& event) {
    // Even a plain move waits, so the position stays where the click happened.
    if (HasChanged(input_.mouse)) return false;
    input_.mouseX = event.x;
    input_.mouseY = event.y;
    if (event.down) Set(input_.mouse, *event.down);
    return true;
}

bool InputQueue::Apply(const Touch& event) {
    // A beginning or an end must be seen for one frame before another event replaces it.
    if (input_.touch && (input_.touch->phase == TouchPhase::Began || IsOver(input_.touch->phase))) return false;
    // Without a touch under way, anything but a beginning is dropped.
    if (input_.touch || event.phase == TouchPhase::Began) input_.touch = event;
    return true;
}

bool InputQueue::Apply(const KeyEvent& event) {
    ButtonState& key = input_.keys[static_cast<std::size_t>(event.key)];
    if (HasChanged(key)) return false;
    Set(key, event.down);
    return true;
}

}  // namespace kabbit::platform
