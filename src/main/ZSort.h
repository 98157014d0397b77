#pragma once

#include "Fwd.h"

/// The battle field's draw list: collected, sorted by depth and drawn once per repaint, without allocating.
namespace kabbit::ZSort {

void Clear();

/// Of two entries with the same depth, the one added first lies underneath.
void Add(float x, float y, float depth, Chip& chip);
void Add(float x, float y, float depth, Enemy& enemy);
void Add(float x, float y, float depth, Gus& gus);

void Sort();
void Draw(Graphics& g);

}  // namespace kabbit::ZSort
