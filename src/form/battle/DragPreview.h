#pragma once

#include "game/MenuItem.h"

namespace kabbit::form {

/// An outline of w + 1 by h + 1 pixels that is `thickness` pixels thick towards the inside.
void DrawThickRect(Graphics& g, int color, int x, int y, int w, int h, int thickness);

/// Outlines the cells that the entry would reach from `chip`.
void DrawDragPreview(Graphics& g, const MenuItem& menu, const Chip& chip);

}  // namespace kabbit::form
