#pragma once

#include "game/MenuItem.h"

namespace kabbit::form {

/// A command-row entry under the player's finger, or flying back to its slot after a refused drop.
class DragItem {
public:
    DragItem(const MenuItem& menu, int x, int y) : menu_(menu), ofsX_(menu.rect_.X - x), ofsY_(menu.rect_.Y - y) {}

    /// Lets go at a touch position, from where it flies back.
    void Release(int x, int y);
    /// One frame of the flight back; true when it has arrived.
    bool BackUpdate() { return ++frame_ >= BACK_FRAMES; }

    /// Draws the entry standing on (x, y).
    void Draw(Graphics& g, int x, int y, float scale) const;
    void BackDraw(Graphics& g) const;

    MenuItem menu_;

private:
    static constexpr int BACK_FRAMES = 4;

    int ofsX_;  ///< From the finger to the slot's corner.
    int ofsY_;
    int backX_ = 0;
    int backY_ = 0;
    int frame_ = 0;
};

}  // namespace kabbit::form
