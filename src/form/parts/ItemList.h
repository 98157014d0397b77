#pragma once

#include "ext/ui/ScrollListOf.h"
#include "ext/util/LibRender.h"
#include "ext/util/LinkDraw.h"

// The player's items: the list that the item box and the sale share, and the item as other screens show it.
namespace kabbit::form {

using ItemList = ScrollListOf<ItemData*>;
using ItemListPtr = std::shared_ptr<ItemList>;
/// Draws what follows the icon and the name in a row of `w` by `h`.
using ItemRowDetail = std::function<void(Graphics& g, const ItemData& item, float w, float h, bool isSelect)>;

/// The owned items of these types in table order; without types, all of them.
std::vector<ItemData*> OwnedItems(std::initializer_list<int> types = {});

/// Lists the items that are owned now. One that runs out keeps its row.
ItemList& CreateItemList(MyFormBase& form, ItemListPtr& list, ItemRowDetail detail);

/// The title box with its `title` content, the list and the selected item's explanation, whose box is returned.
RectF DrawItemList(Graphics& g, ItemList& list, float slideX, bool isMark, Lib::FuncBox title);

/// Hangs from (x, y) by the middle of its top edge. Blank without an item.
RectF DrawItemExplainBox(Graphics& g, const ItemData* item, float x, float y, float w, float h);

/// Its icon, name and count on a wide button.
void DrawItemButton(Graphics& g, const ItemData& item, float w, float h);
/// Appends the item's icon, scaled to `size` pixels.
Lib::LinkDraw& AddItemIcon(Lib::LinkDraw& row, const ItemData& item, int size);

}  // namespace kabbit::form
