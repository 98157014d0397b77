/*
 * Checks, takes and shows prices in the player's money. Paying and colouring use the same
 * comparison, so a price that TryPay would refuse for the current balance has red digits.
 */
#include "form/parts/Prices.h"

#include "form/parts/Current.h"
#include "game/Point.h"
#include "game/UserData.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/R.h"

namespace kabbit::form {

bool TryPay(float price) {
    // The test comes before any change, so a refused payment leaves the money as it was. A balance
    // equal to the price passes and ends at 0.
    if (User().Money() < price) return false;
    User().SetMoney(User().Money() - price);
    return true;
}

const Motion& PriceDigits(float price, float owned) {
    return owned < price ? R::Com::NumRed() : R::Com::NumWhite();
}

void DrawPrice(Graphics& g, int price, float right, float middle) {
    const Motion& digits = PriceDigits(price, User().Money());
    const Lib::NumArea number = Lib::DrawNum(g, digits, price, right, middle, 0, ANCHOR_RIGHT | ANCHOR_MIDDLE);
    // Placed from the number's left edge with 4 pixels between, so the coin moves left as the
    // price gains digits.
    DrawCoin(g, number.X - 4, middle, ANCHOR_RIGHT | ANCHOR_MIDDLE);
}

RectF DrawCoin(Graphics& g, float x, float y, int anchor, float scale) {
    return Lib::DrawMotion(g, R::Com::Icon(), x, y, Point::MONEY, Motion::ALL_LAYERS, anchor, scale);
}

Lib::LinkDraw& AddSmallCoin(Lib::LinkDraw& row, float drop) {
    return row.AddMotion(R::Com::Icon(), 0, drop, Point::MONEY, Motion::ALL_LAYERS, 0, 0.5f);
}

}  // namespace kabbit::form
