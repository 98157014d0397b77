#include "form/parts/ItemList.h"

#include "data/ItemData.h"
#include "form/SubForm.h"
#include "game/Colors.h"
#include "main/Xls.h"
#include "surface/GameView.h"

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
    const int size = Lib::GetFontSize(g, EXPLAIN_SIZE, text, room - 1);
    g.SetColor(colors::WHITE);
    if (size == EXPLAIN_SIZE || !MyFormBase::En()) return Lib::DrawString(g, size, text, GAP, h / 2, ANCHOR_MIDDLE);

    float y = h / 4;
    for (const std::string& line : Lib::GetTextBlock(g, WRAPPED_SIZE, text, room)) {
        Lib::DrawString(g, WRAPPED_SIZE, line, GAP, y, ANCHOR_MIDDLE);
        y += WRAPPED_STEP;
    }
}

}  // namespace

ItemList& CreateItemList(MyFormBase& form, ItemListPtr& list, ItemRowDetail detail) {
    std::vector<ItemData*> owned;
    for (ItemData& item : Xls::ItemDataList()) {
        if (item.Num() > 0) owned.push_back(&item);
    }
    form.CreateScrollList(list, std::move(owned), ROWS_IN_VIEW, ROW_WIDTH, ROW_HEIGHT, ROW_HEIGHT);
    list->emptyText_ = "アイテムがありません";
    list->SetRenderScroll([detail = std::move(detail)](Graphics& g, int w, int h, int, bool isSelect, ItemData* item) {
        const auto content = [&](float rowW, float rowH) {
            item->Draw(g, 2, rowH / 2, ANCHOR_MIDDLE);
            g.SetColor(colors::WHITE);
            Lib::DrawString(g, 10, item->Name(), 26, rowH / 2, ANCHOR_MIDDLE);
            detail(g, *item, rowW, rowH, isSelect);
        };
        SubForm::DrawBox(g, 0, 0, w, h, content, ANCHOR_LEFT, isSelect);
    });
    return *list;
}

RectF DrawItemList(Graphics& g, ItemList& list, float slideX, bool isMark, Lib::FuncBox title) {
    const GameView& view = GameView::GetInstance();
    const float x = view.GameWidth / 2 + slideX;
    const RectF area = list.GetListArea(x, (view.GameHeight - EXPLAIN_HEIGHT) / 2, ANCHOR_CENTER | ANCHOR_MIDDLE);
    SubForm::DrawBox(g, x, area.Y - GAP, area.W, TITLE_HEIGHT, title, ANCHOR_CENTER | ANCHOR_BOTTOM);
    list.DrawList(g, area.X, area.Y, isMark, true, ANCHOR_LEFT, true);
    list.DrawScrollBar(g, area.Right() + 1, area.Y, area.H);
    return DrawItemExplainBox(g, list.GetSelectItem(), x, area.Bottom() + GAP, area.W, EXPLAIN_HEIGHT);
}

RectF DrawItemExplainBox(Graphics& g, const ItemData* item, float x, float y, float w, float h) {
    const auto content = [&](float boxW, float boxH) {
        if (item) DrawExplain(g, item->Explain(), boxW, boxH);
    };
    return SubForm::DrawBox(g, x, y, w, h, content, ANCHOR_CENTER);
}

Lib::LinkDraw& AddItemIcon(Lib::LinkDraw& row, const ItemData& item, int size) {
    return row.Add(size, [&item](const Lib::LinkDraw::Item& place) {
        item.Draw(place.g, 0, place.h / 2, ANCHOR_MIDDLE, place.w / ICON_SIZE);
    });
}

}  // namespace kabbit::form
