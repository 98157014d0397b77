#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace kabbit::platform {

// clang-format off
enum class Key {
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    Up, Down, Left, Right, Return, Escape,
};
// clang-format on
inline constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::Escape) + 1;

/// A key or a mouse button. One that goes down and up within a frame is reported over two frames.
struct ButtonState {
    bool held = false;
    bool pressed = false;   ///< It went down in this frame.
    bool released = false;  ///< It came up in this frame.
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    float x = 0, y = 0;
    TouchPhase phase = TouchPhase::Began;
};

/// The input of the current frame. Positions are screen pixels from the top left.
struct Input {
    /// The first finger, from the frame it lands to the frame it lifts.
    std::optional<Touch> touch;
    float mouseX = 0, mouseY = 0;
    ButtonState mouse;
    std::array<ButtonState, KEY_COUNT> keys{};

    const ButtonState& operator[](Key key) const { return keys[static_cast<std::size_t>(key)]; }
};

}  // namespace kabbit::platform
