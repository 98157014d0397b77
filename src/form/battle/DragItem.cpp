/*
 * Draws a dragged entry above the touch point and, once Release has set the start, eases it back
 * into its slot.
 */
#include "form/battle/DragItem.h"

#include "library/graph/Graph.h"

namespace kabbit::form {

void DragItem::Release(int x, int y) {
    // A slot at 100, grabbed at 110 and let go at 60, flies back from 50.
    backX_ = x + ofsX_;
    backY_ = y + ofsY_;
}

void DragItem::Draw(Graphics& g, int x, int y, float scale) const {
    menu_.Draw(g, x - menu_.rect_.W / 2.0f, y - menu_.rect_.H, scale);
}

void DragItem::BackDraw(Graphics& g) const {
    menu_.Draw(g, Graph::Easing(backX_, menu_.rect_.X, BACK_FRAMES, frame_, 0),
               Graph::Easing(backY_, menu_.rect_.Y, BACK_FRAMES, frame_, 0), 1);
}

}  // namespace kabbit::form
