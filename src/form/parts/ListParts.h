#pragma once

#include <string_view>

#include "ext/ui/ScrollList.h"
#include "ext/util/LibRender.h"

// What the screens that sell from a list have in common.
namespace kabbit::form {

/// A box as wide as the list and `gap` above it, with the title at the left and the player's money at the right.
void DrawListTitle(Graphics& g, const RectF& list, float gap, float h, std::string_view title);
/// The rows, which take two taps, with the scroll bar at their right.
void DrawListRows(Graphics& g, ScrollList& rows, const RectF& list, bool isTouch = true);
/// A window button, centred `gap` below `above`.
void DrawButtonBelow(Graphics& g, UIButton& button, const RectF& above, float gap, int o = 0);

/// The face of a window button, for `Render` callbacks.
void DrawButtonFace(Graphics& g, float w, float h, int size, std::string_view title);
/// The first `count` values of a window button, one below the other in the middle of a `w` by `h` box.
void DrawChoices(Graphics& g, UIButton& button, int count, float gap, float w, float h);

/// The low button that stretches to the width `w`, for `Render` callbacks. Leaves the colour white.
void DrawWideButton(Graphics& g, float w);
int WideButtonHeight();
/// An item's icon, name and count on such a button.
void DrawOwnedItem(Graphics& g, const ItemData& item, float w, float h);

/// Red while the price is more than the player has.
const Motion& PriceDigits(float price, float owned);
/// A coin and a price in money, ending at `right` on the line `middle`.
void DrawPrice(Graphics& g, int price, float right, float middle);
/// The money icon.
RectF DrawCoin(Graphics& g, float x, float y, int anchor, float scale = 1);

}  // namespace kabbit::form
