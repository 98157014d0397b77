#pragma once

#include "game/UnitObj.h"

/// The box under the formation's list that describes the picked entry.
namespace kabbit::form::FormationExplain {

/// The pages there are to turn: none for equipment, which has a single face, and none without an entry.
int PageCount(const UnitObj* entry);

/// Fills a box of `w` by `h` at the origin; without an entry it stays blank.
void Draw(Graphics& g, const UnitObj* entry, int page, float w, float h);

}  // namespace kabbit::form::FormationExplain
