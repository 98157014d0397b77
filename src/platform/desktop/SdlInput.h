#pragma once

#include <optional>

#include <SDL.h>

#include "platform/common/InputQueue.h"

namespace kabbit::platform {

/// Passes a window's mouse, finger and key events on to an input queue, in screen pixels.
class SdlInput {
public:
    SdlInput(SDL_Window* window, InputQueue& queue) : window_(window), queue_(queue) {}

    /// Other kinds of event are ignored.
    void Handle(const SDL_Event& event);

private:
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    /// Window units and screen pixels differ on a dense display.
    SDL_FPoint ToPixels(int x, int y) const;
    SDL_Point PixelSize() const;

    SDL_Window* window_;
    InputQueue& queue_;
    std::optional<SDL_FingerID> firstFinger_;
};

}  // namespace kabbit::platform
