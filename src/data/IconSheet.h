#pragma once

#include "Fwd.h"
#include "library/type/Rect.h"

namespace kabbit::data {

// An icon sheet is a motion whose first sprite is cell (0, 0) of a grid of icons.

/// The box that one scaled cell takes when anchored at (x, y).
RectF IconBox(const Motion& sheet, float x, float y, int anchor, float scale);

/// Stretches cell (u, v) over `box`.
void DrawIconCell(Graphics& g, const Motion& sheet, int u, int v, const RectF& box);

}  // namespace kabbit::data
