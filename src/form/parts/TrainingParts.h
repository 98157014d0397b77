#pragma once

#include <string>
#include <string_view>

#include "form/MyFormBase.h"

// What the training room, the special training and the two level-up reports share.
namespace kabbit::form {

inline constexpr int UNIT_ROWS_SHOWN = 4;
inline constexpr int UNIT_ROW_WIDTH = 220;
inline constexpr int UNIT_ROW_HEIGHT = 28;
inline constexpr int UNIT_ROW_STEP = 30;
/// Between the list and its title, and between the list and its button.
inline constexpr int UNIT_LIST_GAP = 6;
inline constexpr int UNIT_LIST_TITLE_HEIGHT = 22;
/// Where a row's texts start, right of the unit.
inline constexpr int UNIT_TEXT_LEFT = 40;
inline constexpr int UNIT_TEXT_SIZE = 11;

template <class Row>
ScrollListOf<Row>& CreateUnitList(MyFormBase& form, ScrollListPtr<Row>& list, std::vector<Row> rows) {
    return form.CreateScrollList(list, std::move(rows), UNIT_ROWS_SHOWN, UNIT_ROW_WIDTH, UNIT_ROW_HEIGHT,
                                 UNIT_ROW_STEP);
}

/// Where the list stands when it is `slideX` to the right of the middle of the screen.
RectF UnitListArea(ScrollList& list, float slideX = 0);
/// The unit at the left end of a row, and its name on the line `nameY`. Leaves the colour white.
void DrawUnitAndName(Graphics& g, const FighterModel& unit, float nameY);

/// The heading of a level-up report: its box grows, and then its text types out.
class ReturnTitle {
public:
    ReturnTitle();

    /// `skip` ends the current stage at once. True when the whole text stands.
    bool Update(bool skip);
    /// Draws the box centred on `x` and standing on `bottom`; `w` is its width when grown.
    void Draw(Graphics& g, float x, float bottom, int w, int h) const;

private:
    enum class Step { Growing, Typing, Done };

    std::string text_;
    Step step_ = Step::Growing;
    int frame_ = 0;
};

}  // namespace kabbit::form
