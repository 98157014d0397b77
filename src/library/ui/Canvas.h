#pragma once

#include <array>

#include "Fwd.h"

namespace kabbit::library::ui {

/// The fifteen logical keys, fed by the keyboard and by touches on buttons.
class Canvas {
public:
    enum : int {
        // clang-format off
        KEY_0, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9,
        KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_SELECT,
        KEY_COUNT
        // clang-format on
    };

    static Canvas& GetInstance();

    /// Once per update, before touch events are delivered.
    void UpdateKeyState(bool isActive);

    bool CheckKeyState(int id) const { return keyState_.at(id); }
    /// True once per press: asking takes the pulse.
    bool CheckKeyPulse(int id);
    /// True on the first update of a hold, and on each from the eleventh on.
    bool CheckKeyRepeat(int id) const;

    /// A pulse for this update, without a hold.
    void KeyClick(int id) { keyPulse_.at(id) = KeyPulseState::Ok; }
    /// A virtual hold, seen from the next update on.
    void KeyDown(int id) { keyDownEvent_.at(id) = true; }
    void KeyUp(int id) { keyDownEvent_.at(id) = false; }
    void KeyUp() { keyDownEvent_ = {}; }
    void KeyClear() { *this = {}; }

private:
    enum class KeyPulseState { None, Ok, Pushed };

    std::array<bool, KEY_COUNT> keyState_{};
    std::array<KeyPulseState, KEY_COUNT> keyPulse_{};
    std::array<int, KEY_COUNT> keyRepeat_{};
    std::array<bool, KEY_COUNT> keyDownEvent_{};
};

}  // namespace kabbit::library::ui
