#pragma once

#include "ext/util/LinkDraw.h"

// Showing and paying what things cost.
namespace kabbit::form {

/// Takes the price from the player's money. False, and nothing taken, when there is too little.
bool TryPay(float price);

/// Red while the price is more than the player has.
const Motion& PriceDigits(float price, float owned);
/// A coin and a price in money, ending at `right` on the line `middle`.
void DrawPrice(Graphics& g, int price, float right, float middle);

/// The money icon.
RectF DrawCoin(Graphics& g, float x, float y, int anchor, float scale = 1);
/// Appends it at half its size, `drop` below the top of the row.
Lib::LinkDraw& AddSmallCoin(Lib::LinkDraw& row, float drop);

}  // namespace kabbit::form
