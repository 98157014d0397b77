/*
 * Merges host keys and virtual holds into a state, a one-time pulse and a repeat count for each
 * logical key. UpdateKeyState refreshes them, and the Check methods answer from them until the
 * next update.
 */
#include "library/ui/Canvas.h"

#include "library/util/Teardown.h"
#include "platform/Host.h"
#include "platform/Input.h"

namespace kabbit::library::ui {
namespace {

using platform::Key;

/// The host key behind each logical key.
constexpr std::array<Key, Canvas::KEY_COUNT> Keys = {
    Key::Keypad0, Key::Keypad1, Key::Keypad2, Key::Keypad3, Key::Keypad4, Key::Keypad5, Key::Keypad6, Key::Keypad7,
    Key::Keypad8, Key::Keypad9, Key::Up,      Key::Down,    Key::Left,    Key::Right,   Key::Return,
};

constexpr int REPEAT_DELAY = 10;

}  // namespace

Canvas& Canvas::GetInstance() {
    static PerRun<Canvas> instance;
    return instance.Get();
}

void Canvas::UpdateKeyState(bool isActive) {
    const platform::Input& input = platform::CurrentHost().GetInput();
    for (int id = 0; id < KEY_COUNT; ++id) {
        // An inactive update reads as a release of every key, but keyDownEvent_ survives it, so a
        // virtual hold resumes as a new press.
        keyState_[id] = isActive && (input[Keys[id]].held || keyDownEvent_[id]);
        if (keyState_[id]) {
            ++keyRepeat_[id];
            // Pushed stays until the release, so a hold gives one pulse. A pulse that nobody took
            // is lost with the release.
            if (keyPulse_[id] == KeyPulseState::None) keyPulse_[id] = KeyPulseState::Ok;
        } else {
            keyRepeat_[id] = 0;
            keyPulse_[id] = KeyPulseState::None;
        }
    }
}

bool Canvas::CheckKeyPulse(int id) {
    if (keyPulse_.at(id) != KeyPulseState::Ok) return false;
    keyPulse_[id] = KeyPulseState::Pushed;
    return true;
}

bool Canvas::CheckKeyRepeat(int id) const {
    const int updatesHeld = keyRepeat_.at(id);
    return updatesHeld == 1 || updatesHeld > REPEAT_DELAY;
}

}  // namespace kabbit::library::ui
