/*
 * Draws the parts of a selling screen around a list: title box, rows, scroll bar, buttons and
 * prices. The functions keep no state of their own; they place themselves by the edges of the
 * rectangle that they are given. DrawPrice reads the player's money, lets PriceDigits choose the
 * colour, and sets the coin beside the finished number.
 */
#include "form/parts/ListParts.h"

#include "data/ItemData.h"
#include "form/SubForm.h"
#include "game/Colors.h"
#include "game/Point.h"
#include "game/UserData.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {

void DrawListTitle(Graphics& g, const RectF& list, float gap, float h, std::string_view title) {
    const auto content = [&](float boxW, float boxH) {
        g.SetColor(colors::WHITE);
        Lib::DrawString(g, title, 8, boxH / 2, ANCHOR_MIDDLE);
        SubForm::DrawMoney(g, boxW, boxH);
    };
    // The anchor is the bottom edge, so a taller box grows upwards and the gap to the list stays
    // the same.
    SubForm::DrawBox(g, list.X, list.Y - gap, list.W, h, content, ANCHOR_BOTTOM);
}

void DrawListRows(Graphics& g, ScrollList& rows, const RectF& list, bool isTouch) {
    rows.DrawList(g, list.X, list.Y, true, isTouch);
    rows.DrawScrollBar(g, list.Right() + 1, list.Y, list.H);
}

void DrawButtonBelow(Graphics& g, UIButton& button, const RectF& above, float gap, int o) {
    button.Draw(g, above.X + above.W / 2, above.Bottom() + gap, UIButton::Click(o).Margin(5, 5, 2, 5), o,
                ANCHOR_CENTER);
}

void DrawButtonFace(Graphics& g, float w, float h, int size, std::string_view title) {
    R::Window::Button().Draw(g, 0, 0, 0);
    g.SetColor(colors::WHITE);
    Lib::DrawString(g, size, title, w / 2, h / 2 - 1, ANCHOR_CENTER | ANCHOR_MIDDLE);
}

void DrawChoices(Graphics& g, UIButton& button, int count, float gap, float w, float h) {
    // `count` buttons have one gap fewer than buttons, hence the `- gap` when the stack is
    // centred. Three buttons 20 high with a gap of 4 in a box 100 high give a pitch of 24, a stack
    // of 68 and a top of 16, so they start at 16, 40 and 64 and end at 84.
    const float pitch = button.ButtonSize()[1] + gap;
    const float top = (h - (pitch * count - gap)) / 2;
    for (int choice = 0; choice < count; ++choice) {
        button.Draw(g, w / 2, top + pitch * choice, UIButton::Click(0, choice), choice, ANCHOR_CENTER);
    }
}

void DrawWideButton(Graphics& g, float w) {
    Lib::DrawWide(g, R::Window::Button2(), 0, 0, w, ANCHOR_LEFT, 1, UIButton::Marker ? 1 : 0);
    g.SetColor(colors::WHITE);
}

// Measured from the button's own image, so that layouts follow it without a constant to keep in
// step.
int WideButtonHeight() {
    return R::Window::Button2().GetBoundingRect(0).H;
}

void DrawOwnedItem(Graphics& g, const ItemData& item, float w, float h) {
    const float middle = h / 2 - 1;
    item.Draw(g, 8, middle, ANCHOR_MIDDLE, 0.5f);
    Lib::DrawString(g, 9, item.Name(), 20, middle, ANCHOR_MIDDLE);
    Lib::DrawString(g, 9, SubForm::LT("<0>個", item.Num()), w - 8, middle, ANCHOR_RIGHT | ANCHOR_MIDDLE);
}

// Having exactly the price is enough: with a price of 100, 100 owned gives white digits and 99
// gives red.
const Motion& PriceDigits(float price, float owned) {
    return owned < price ? R::Com::NumRed() : R::Com::NumWhite();
}

void DrawPrice(Graphics& g, int price, float right, float middle) {
    const Motion& digits = PriceDigits(price, AppData::GetInstance().user_->Money());
    const Lib::NumArea number = Lib::DrawNum(g, digits, price, right, middle, 0, ANCHOR_RIGHT | ANCHOR_MIDDLE);
    // The coin is placed from the left edge of the drawn number, so longer prices push it further
    // left. A number that starts at 170 puts the coin's right edge at 166.
    DrawCoin(g, number.X - 4, middle, ANCHOR_RIGHT | ANCHOR_MIDDLE);
}

RectF DrawCoin(Graphics& g, float x, float y, int anchor, float scale) {
    return Lib::DrawMotion(g, R::Com::Icon(), x, y, Point::MONEY, Motion::ALL_LAYERS, anchor, scale);
}

}  // namespace kabbit::form
