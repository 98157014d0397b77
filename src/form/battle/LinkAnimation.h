#pragma once

#include "game/Field.h"

namespace kabbit::form {

// A new link runs outward from the cell just filled, one level of the tree every few frames of Field::linkFrame_.

/// Shows the new multiplier on the cells that the link reaches in this frame.
void ProgressLink(Field& field, const ChipLink& link);
/// Draws the lines that are under way below `link`.
void DrawLink(Graphics& g, const Field& field, const ChipLink& link);

}  // namespace kabbit::form
