/*
 * Builds the list of owned items and draws it with its title above and the selected item's
 * explanation below. CreateItemList fills the list once from OwnedItems and gives it a row
 * callback, which DrawItemList then runs through DrawListRows. The rows hold pointers into the
 * item table, so names and counts are read afresh at each drawing. The remaining functions show a
 * single item on a button or in a line of mixed text and icons.
 */
#include "form/parts/ItemList.h"

#include <algorithm>

#include "data/ItemData.h"
#include "form/SubForm.h"
#include "form/parts/Lists.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "main/Xls.h"

namespace kabbit::form {
namespace {

constexpr int ROWS_IN_VIEW = 4;
constexpr int ROW_WIDTH = 234;
constexpr int ROW_HEIGHT = 24;
constexpr int TITLE_HEIGHT = 22;
constexpr int EXPLAIN_HEIGHT = 24;
constexpr int GAP = 4;
constexpr float ICON_SIZE = 20;

constexpr int EXPLAIN_SIZE = 11;
constexpr int WRAPPED_SIZE = 8;
constexpr int WRAPPED_STEP = 11;

void DrawExplain(Graphics& g, const std::string& text, float w, float h) {
    const float room = w - 2 * GAP;
    g.SetColor(colors::WHITE);
    // English text that would fill the line or more is wrapped in smaller type from a quarter of
    // the height down; other text stays on one line at half height. A width of 234 leaves room for
    // 226.
    if (MyFormBase::En() && Lib::StringWidth(g, EXPLAIN_SIZE, text) >= room) {
        DrawWrapped(g, WRAPPED_SIZE, text, room, GAP, h / 4, WRAPPED_STEP);
    } else {
        DrawFitted(g, EXPLAIN_SIZE, text, room - 1, GAP, h / 2);
    }
}

}  // namespace

std::vector<ItemData*> OwnedItems(std::initializer_list<int> types) {
    std::vector<ItemData*> owned;
    for (ItemData& item : Xls::ItemDataList()) {
        const bool isWanted = types.size() == 0 || std::ranges::find(types, item.type_) != types.end();
        if (isWanted && item.Num() > 0) owned.push_back(&item);
    }
    return owned;
}

ItemList& CreateItemList(MyFormBase& form, ItemListPtr& list, ItemRowDetail detail) {
    form.CreateScrollList(list, OwnedItems(), ROWS_IN_VIEW, ROW_WIDTH, ROW_HEIGHT, ROW_HEIGHT);
    list->emptyText_ = "アイテムがありません";
    // The list keeps this callback after the function has returned, so `detail` is moved into it
    // instead of being captured by reference. The frame is drawn first because the icon, name and
    // detail lie on top of it.
    list->SetRenderScroll([detail = std::move(detail)](Graphics& g, int w, int h, int, bool isSelect, ItemData* item) {
        DrawRowBox(g, w, h, isSelect);
        item->Draw(g, 2, h / 2, ANCHOR_MIDDLE);
        DrawLabel(g, 10, item->Name(), 26, h / 2);
        detail(g, *item, w, h, isSelect);
    });
    return *list;
}

RectF DrawItemList(Graphics& g, ItemList& list, float slideX, bool isMark, Lib::FuncBox title) {
    // Lifting the rows by 12, half the height of the explanation box, makes up for that box
    // hanging below them.
    const RectF area = CentredListArea(list, slideX, EXPLAIN_HEIGHT / 2);
    DrawBoxAbove(g, area, GAP, TITLE_HEIGHT, title);
    DrawListRows(g, list, area, {.isMark = isMark, .backColor = true});
    return DrawItemExplainBox(g, list.GetSelectItem(), area.X + area.W / 2, area.Bottom() + GAP, area.W,
                              EXPLAIN_HEIGHT);
}

RectF DrawItemExplainBox(Graphics& g, const ItemData* item, float x, float y, float w, float h) {
    const auto content = [&](float boxW, float boxH) {
        if (item) DrawExplain(g, item->Explain(), boxW, boxH);
    };
    return SubForm::DrawBox(g, x, y, w, h, content, ANCHOR_CENTER);
}

void DrawItemButton(Graphics& g, const ItemData& item, float w, float h) {
    const float middle = h / 2 - 1;
    item.Draw(g, 8, middle, ANCHOR_MIDDLE, 0.5f);
    DrawLabel(g, 9, item.Name(), 20, middle);
    DrawLabel(g, 9, SubForm::LT("<0>個", item.Num()), w - 8, middle, ANCHOR_RIGHT);
}

Lib::LinkDraw& AddItemIcon(Lib::LinkDraw& row, const ItemData& item, int size) {
    // The item is captured by reference and must outlive the row's drawing. ICON_SIZE is a float,
    // so a place 10 wide gives a scale of 0.5 where integers would give 0.
    return row.Add(size, [&item](const Lib::LinkDraw::Item& place) {
        item.Draw(place.g, 0, place.h / 2, ANCHOR_MIDDLE, place.w / ICON_SIZE);
    });
}

}  // namespace kabbit::form
