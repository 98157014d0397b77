/*
 * Describes one pointer sample: button, position and movement. The factories take whole numbers
 * and store floats; Move alone takes a movement, the others set it to zero. IsPush and IsUp split
 * all samples in two, so one from Pos, which has no button, counts as up.
 */
#pragma once

#include "Fwd.h"

namespace kabbit::library::surface {

/// One sample of the pointer.
struct TouchInput {
    enum class Button { None, Down, Up, Move };

    Button button_ = Button::None;
    float x = 0;
    float y = 0;
    float dx = 0;
    float dy = 0;

    static TouchInput Pos(int x, int y) { return At(Button::None, x, y, 0, 0); }
    static TouchInput Down(int x, int y) { return At(Button::Down, x, y, 0, 0); }
    static TouchInput Up(int x, int y) { return At(Button::Up, x, y, 0, 0); }
    static TouchInput Move(int x, int y, int moveX, int moveY) { return At(Button::Move, x, y, moveX, moveY); }

    bool IsPush() const { return button_ == Button::Down || button_ == Button::Move; }
    bool IsUp() const { return !IsPush(); }
    bool IsDrag() const { return button_ == Button::Down && HasMoved(); }
    bool HasMoved() const { return dx != 0 || dy != 0; }

private:
    static TouchInput At(Button button, float x, float y, float dx, float dy) { return {button, x, y, dx, dy}; }
};

}  // namespace kabbit::library::surface
