#pragma once

#include <vector>

#include "Fwd.h"
#include "game/UnitObj.h"

/// What a player wants from the shop and from the equipment box.
namespace kabbit::playtest::Wishes {

/// The best bargain on sale, even if it has to be saved up for; null when nothing appeals.
const ShopData* NextPurchase();

/// The pieces to carry: the best one of each of the most useful kinds.
std::vector<UnitObj> Equipment();

}  // namespace kabbit::playtest::Wishes
