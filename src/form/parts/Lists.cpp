/*
 * Places and draws a scroll list together with the boxes that frame it. CentredListArea yields the
 * rectangle of the rows, and the box and row functions take that rectangle, so it has to be worked
 * out first in each drawing. UpdateMarkedList belongs to the update side and keeps the marker and
 * the selection together.
 */
#include "form/parts/Lists.h"

#include "form/SubForm.h"
#include "form/parts/Texts.h"
#include "surface/GameView.h"

namespace kabbit::form {

void UpdateMarkedList(ScrollList& list) {
    // Must be read before Update(), which may move the selection. Selecting again with `true`
    // needs both an arrow key and a real change, so a selection changed by touch alone, or a key
    // that moves nothing, leaves the marker as it is.
    const int before = list.Select();
    list.Update();
    const auto [up, down, left, right] = list.Keys();
    if ((up || down || left || right) && list.Select() != before) list.Set(list.Select(), true);
}

RectF CentredListArea(ScrollList& list, float slideX, float raise) {
    const GameView& view = GameView::GetInstance();
    // y grows downwards, so raising means subtracting: a GameHeight of 320 and a raise of 12 put
    // the middle at 148.
    return list.GetListArea(view.GameWidth / 2 + slideX, view.GameHeight / 2 - raise, CENTRED);
}

void DrawBoxAbove(Graphics& g, const RectF& area, float gap, float h, Lib::FuncBox content) {
    SubForm::DrawBox(g, area.X, area.Y - gap, area.W, h, content, ANCHOR_BOTTOM);
}

RectF DrawBoxBelow(Graphics& g, const RectF& area, float gap, float h, Lib::FuncBox content) {
    return SubForm::DrawBox(g, area.X, area.Bottom() + gap, area.W, h, content, ANCHOR_TOP);
}

void DrawMoneyTitle(Graphics& g, const RectF& area, float gap, float h, std::string_view title) {
    DrawBoxAbove(g, area, gap, h, [&](float boxW, float boxH) {
        DrawLabel(g, 12, title, 8, boxH / 2);
        SubForm::DrawMoney(g, boxW, boxH);
    });
}

void DrawListRows(Graphics& g, ScrollList& list, const RectF& area, ListLook look) {
    list.DrawList(g, area.X, area.Y, look.isMark, look.isTouch, ANCHOR_LEFT, look.backColor);
    list.DrawScrollBar(g, area.Right() + 1, area.Y, area.H);
}

void DrawRowBox(Graphics& g, float w, float h, bool isSelect) {
    SubForm::DrawBox(g, 0, 0, w, h, nullptr, ANCHOR_LEFT, isSelect);
}

}  // namespace kabbit::form
