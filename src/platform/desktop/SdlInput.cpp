/*
 * Translates SDL events into calls on the input queue. Mouse positions come in window units and
 * finger positions as fractions of the window, so both are scaled to drawable pixels first. Only
 * one finger is followed at a time, and `firstFinger_` remembers it between events.
 */
#include "platform/desktop/SdlInput.h"

#include <algorithm>

namespace kabbit::platform {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    // SDL numbers keypad 1 to 9 in a row, with 0 after the 9, so 0 needs its own case. The `Key`
    // values must run in a row too: `SDLK_KP_3` gives `Keypad1` + 2.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) {
        return static_cast<Key>(static_cast<int>(Key::Keypad1) + code - SDLK_KP_1);
    }
    switch (code) {
    case SDLK_KP_0: return Key::Keypad0;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    default: return std::nullopt;
    }
}

}  // namespace

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // SDL reports a finger as the mouse as well.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            const SDL_FPoint at = ToPixels(event.motion.x, event.motion.y);
            queue_.MoveMouse(at.x, at.y);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            const SDL_FPoint at = ToPixels(event.button.x, event.button.y);
            queue_.SetMouseButton(at.x, at.y, event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats are dropped, so a held key counts as one press.
        if (const auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat) {
            queue_.SetKey(*key, event.type == SDL_KEYDOWN);
        }
        break;
    default: break;
    }
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger) {
    TouchPhase phase = finger.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
    if (finger.type == SDL_FINGERDOWN && !firstFinger_) {
        firstFinger_ = finger.fingerId;
        phase = TouchPhase::Began;
    }
    // An empty `firstFinger_` equals no finger. If A and then B go down and A lifts, B stays
    // ignored, and the next finger to go down is followed.
    if (firstFinger_ != finger.fingerId) return;
    if (phase == TouchPhase::Ended) firstFinger_.reset();
    const SDL_Point size = PixelSize();
    queue_.SetTouch(finger.x * size.x, finger.y * size.y, phase);
}

SDL_FPoint SdlInput::ToPixels(int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    // A window 960 units wide with 1920 pixels has density 2, so (100, 50) becomes (200, 100). The
    // width is at least 1 to avoid dividing by zero.
    const float density = static_cast<float>(PixelSize().x) / std::max(width, 1);
    return {x * density, y * density};
}

SDL_Point SdlInput::PixelSize() const {
    SDL_Point size{};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

}  // namespace kabbit::platform
