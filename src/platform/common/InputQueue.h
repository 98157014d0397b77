#pragma once

#include <deque>
#include <variant>

#include "platform/Input.h"

namespace kabbit::platform {

/// Turns events into one `Input` a frame. A button changes at most once in a frame, and the pointer stays where it
/// changed, so the game sees both halves of the quickest click, each in its place.
class InputQueue {
public:
    void MoveMouse(float x, float y) { events_.emplace_back(MouseEvent{x, y, std::nullopt}); }
    void SetMouseButton(float x, float y, bool down) { events_.emplace_back(MouseEvent{x, y, down}); }
    void SetTouch(float x, float y, TouchPhase phase) { events_.emplace_back(Touch{x, y, phase}); }
    void SetKey(Key key, bool down) { events_.emplace_back(KeyEvent{key, down}); }

    /// Starts the next frame.
    const Input& Advance();

private:
    struct MouseEvent {
        float x, y;
        std::optional<bool> down;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };

    // Each is false when the event has to wait for the next frame.
    bool Apply(const MouseEvent& event);
    bool Apply(const Touch& event);
    bool Apply(const KeyEvent& event);

    std::deque<std::variant<MouseEvent, Touch, KeyEvent>> events_;
    Input input_;
};

}  // namespace kabbit::platform
