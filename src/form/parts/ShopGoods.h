#pragma once

#include <vector>

#include "Fwd.h"

// The shop's goods apart from its screen: their order, their purchase and their description.
namespace kabbit::form::ShopGoods {

/// The upgrades found so far with each type's together, then the units to hire by price, then what is sold out.
std::vector<ShopData*> Listed();

bool CanBuy(const ShopData& s, int totalDifficult);
/// Pays for the next level, applies it and saves.
void Buy(ShopData& s);

/// The content of the explanation box: the name, any condition still to be met, and the effect.
void DrawExplain(Graphics& g, const ShopData& s, int totalDifficult, float w, float h);
/// A pip for each level at the foot of a `w` by `h` cell, lit for those bought.
void DrawLevels(Graphics& g, const ShopData& s, int w, int h);

}  // namespace kabbit::form::ShopGoods
