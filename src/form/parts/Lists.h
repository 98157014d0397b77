#pragma once

#include <string_view>
#include <vector>

#include "ext/util/LibRender.h"
#include "form/MyFormBase.h"

// A list between its title box and its buttons, as most menus have it. `area` is the rectangle of the rows in view.
namespace kabbit::form {

/// The list of the stages, the mail and the units: four framed rows in the middle of the screen.
namespace StandardList {

inline constexpr int ROWS_IN_VIEW = 4;
inline constexpr int ROW_WIDTH = 220;
inline constexpr int ROW_HEIGHT = 28;
inline constexpr int ROW_STEP = 30;
inline constexpr int TITLE_HEIGHT = 22;
/// Between the list and its title, and between the list and its buttons.
inline constexpr int GAP = 6;

template <class Row>
ScrollListOf<Row>& Create(MyFormBase& form, ScrollListPtr<Row>& list, std::vector<Row> rows) {
    return form.CreateScrollList(list, std::move(rows), ROWS_IN_VIEW, ROW_WIDTH, ROW_HEIGHT, ROW_STEP);
}

/// The same, filled up with null rows as far as the view reaches.
template <class Record>
ScrollListOf<Record*>& CreatePadded(MyFormBase& form, ScrollListPtr<Record*>& list, std::vector<Record*> rows) {
    if (std::ssize(rows) < ROWS_IN_VIEW) rows.resize(ROWS_IN_VIEW);
    return Create(form, list, std::move(rows));
}

}  // namespace StandardList

/// Updates a list whose rows are lit by the touch marker. The arrow keys take the marker along, so that the select key
/// acts on the row that is lit.
void UpdateMarkedList(ScrollList& list);

/// Where the list stands when it is `slideX` to the right of the middle of the screen, and `raise` above it.
RectF CentredListArea(ScrollList& list, float slideX = 0, float raise = 0);

/// A box as wide as `area`, standing `gap` above it.
void DrawBoxAbove(Graphics& g, const RectF& area, float gap, float h, Lib::FuncBox content);
/// The same hanging `gap` below it. Returns the box.
RectF DrawBoxBelow(Graphics& g, const RectF& area, float gap, float h, Lib::FuncBox content);
/// A box above `area` with the title at the left and the player's money at the right.
void DrawMoneyTitle(Graphics& g, const RectF& area, float gap, float h, std::string_view title);

struct ListLook {
    bool isMark = true;  ///< Rows take two taps.
    bool isTouch = true;
    bool backColor = false;
};
/// The rows, with the scroll bar at their right.
void DrawListRows(Graphics& g, ScrollList& list, const RectF& area, ListLook look = {});
/// The frame of a row, at the origin.
void DrawRowBox(Graphics& g, float w, float h, bool isSelect = false);

}  // namespace kabbit::form
