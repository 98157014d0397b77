/*
 * Draws the visible part of a scrolling list and registers the touches that move it and pick its
 * rows. DrawList settles the area first and stores it in listArea_, then paints the back colour,
 * rows, empty text and box corners in that order. DrawRows walks from Start() to End(); DrawRow
 * places a row by the camera, lets button_ paint it and reports whether it is touched, which feeds
 * the long press count. The scroll bar methods hand Lib line counts rather than row counts.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "ext/ui/ScrollList.h"
#include "ext/util/LibRender.h"
#include "ext/util/LibString.h"
#include "library/ui/Graphics.h"
#include "library/util/Numeric.h"
#include "main/AppData.h"
#include "surface/GameView.h"

namespace kabbit::ext::ui {
namespace {

// Indexes margin_ and fillAdd_, so the order must match the one in which SetClipMargin and
// SetAddFillArea fill them.
enum Side { LEFT, RIGHT, TOP, BOTTOM };

constexpr int BACK_COLOR = Graphics::GetColorOfRGB(0, 0, 0, 96);
constexpr int EMPTY_TEXT_COLOR = Graphics::GetColorOfRGB(255, 255, 255);
/// The frame of a box that holds a list.
constexpr int BOX_BORDER = 3;
constexpr float SCROLL_BAR_WIDTH = 3;

// Rounds up: 10 rows in lines of 4 take (10 + 3) / 4 = 3 lines. The callers raise div to at least
// 1 first, since 0 would divide by zero.
int WholeAndPartialLines(int count, int div) {
    return (count + div - 1) / div;
}

}  // namespace

// The area

void ScrollList::SetClipMargin(int left, int right, int top, int bottom) {
    // Right and bottom are added to the width and height, not taken off them. To move the left
    // edge in by 5 and keep the right edge where it is, pass left 5 and right -5.
    margin_ = {left, right, top, bottom};
}

void ScrollList::SetAddFillArea(float left, float right, float top, float bottom) {
    fillAdd_ = {left, right, top, bottom};
}

// Holds for one draw, because GetListArea empties forceClip_ as it reads it. A negative size
// becomes 0, which makes DrawList skip the rows.
void ScrollList::SetForceClipingArea(int clipX, int clipY, int clipW, int clipH) {
    forceClip_ = RectF(clipX, clipY, std::max(clipW, 0), std::max(clipH, 0));
}

// The four margins act on x, y, width and height in the order left, right, top, bottom.
Rect ScrollList::DefClipArea(const Rect& box, int top, int bottom, int left, int right) {
    return {box.X + BOX_BORDER + left, box.Y + BOX_BORDER + right, box.W - 2 * BOX_BORDER + top,
            box.H - 2 * BOX_BORDER + bottom};
}

RectF ScrollList::GetListArea(float dx, float dy, int anchor) {
    // A forced area wins over dx, dy and anchor.
    if (forceClip_) return *std::exchange(forceClip_, std::nullopt);

    const int columns = isHorizontal_ ? LineOf(showMax_) : div_;
    const int rows = isHorizontal_ ? div_ : LineOf(showMax_);
    // The last box adds its own size instead of a step, so no gap trails: 4 rows with a step of 30
    // and a box height of 28 take 3 * 30 + 28 = 118.
    const int w = (columns - 1) * STEP_X + boxW_;
    const int h = (rows - 1) * STEP_Y + boxH_;
    Lib::AnchorPosF(dx, dy, w, h, anchor);
    return {dx, dy, w, h};
}

// The rows

RectF ScrollList::DrawList(Graphics& g, float dx, float dy, bool isMark, bool isTouch, int anchor, bool backColor) {
    // Holds a reference while drawing, as a row callback may drop the last other one.
    const auto keepAlive = weak_from_this().lock();
    const RectF area = listArea_ = GetListArea(std::trunc(dx), std::trunc(dy), anchor);
    // A pending jump to the end is done once, before the rows take their places from Camera().
    if (std::exchange(setMaxCamera_, false)) SetCamera(CamMax());

    const bool hasArea = area.W > 0 && area.H > 0;
    if (hasArea && backColor) {
        g.SetColor(BACK_COLOR);
        g.FillRect(area.X + fillAdd_[LEFT], area.Y + fillAdd_[TOP], area.W + fillAdd_[RIGHT],
                   area.H + fillAdd_[BOTTOM]);
    }
    if (hasArea) {
        DrawRows(g, isMark, isTouch);
    } else {
        // With no rows drawn there is nothing to touch, so a press being counted is dropped.
        UpdateLongTouch(std::nullopt);
    }
    if (Max() == 0 && !emptyText_.empty()) {
        g.SetColor(EMPTY_TEXT_COLOR);
        Lib::DrawString(g, emptyText_, area.X + area.W / 2, area.Y + area.H / 4, CENTRED);
    }
    // Comes last so that the corners lie over the rows, one pixel outside the area on each side.
    if (hasArea && backColor) AppData::GetInstance().DrawBoxCorner(g, area.X - 1, area.Y - 1, area.W + 2, area.H + 2);
    return area;
}

RectF ScrollList::DrawList(Graphics& g, const RectF& clip, bool isMark, bool isTouch, bool backColor) {
    SetForceClipingArea(ToInt(clip.X), ToInt(clip.Y), ToInt(clip.W), ToInt(clip.H));
    // A negative boxW_ means the width is still open. The first clip settles it, and later clips
    // of another width leave it alone.
    if (boxW_ < 0) boxW_ = ToInt(clip.W);
    return DrawList(g, clip.X, clip.Y, isMark, isTouch, ANCHOR_LEFT, backColor);
}

RectF ScrollList::DrawListInBox(Graphics& g, const Rect& box, bool isMark, bool isTouch, bool backColor) {
    return DrawList(g, DefClipArea(box), isMark, isTouch, backColor);
}

void ScrollList::DrawRows(Graphics& g, bool isMark, bool isTouch) {
    if (isTouch) AddTouchSlipScroll(g, listArea_.X, listArea_.Y, listArea_.W, listArea_.H);

    // If several rows report a touch, the last one counts.
    std::optional<int> touchedRow;
    for (int index = Start(); index < End(); ++index) {
        if (DrawRow(g, index, isMark, isTouch)) touchedRow = index;
    }
    // Switching the clip off thus lasts for one pass over the rows.
    useClip_ = true;
    UpdateLongTouch(touchedRow);
}

/// Returns whether the row is being touched.
bool ScrollList::DrawRow(Graphics& g, int index, bool isMark, bool isTouch) {
    const float along = Step() * LineOf(index) - Camera() + EffectCamera();
    const float x = listArea_.X + (isHorizontal_ ? along : STEP_X * ColumnOf(index));
    const float y = listArea_.Y + (isHorizontal_ ? STEP_Y * ColumnOf(index) : along);
    // Must equal the id and values that AddTouchSlipClick registers, or CheckTouch below would not
    // find the row.
    const TouchKey area{GameView::ID_DRUG_CLICK, valueSelect_, index};

    // Copied because the callbacks below could change useClip_, and the push and pop must stay
    // paired.
    const bool clipped = useClip_;
    if (clipped) PushRowClip(g, 0);
    g.PushOrigin(g.OriginX() + x, g.OriginY() + y);
    if (button_) button_->DrawScrollList(g, boxW_, boxH_, index, index == select_, area);
    g.PopOrigin();
    if (isTouch) {
        // Runs after PopOrigin because x and y are still relative to the list, and before PopClip
        // because the touch area is cut to what shows. Without funcMarker_ all rows follow isMark.
        AddTouchSlipClick(g, x, y, boxW_, boxH_, valueSelect_, index, isMark && (!funcMarker_ || funcMarker_(index)));
    }
    if (clipped) g.PopClip();

    if (funcDrawArrow_ && index == select_) {
        // The arrow has its own clip, moved one pixel up and left, and gets it even when row
        // clipping is off.
        PushRowClip(g, -1);
        g.PushOrigin(g.OriginX() + x, g.OriginY() + y);
        funcDrawArrow_(g, index, boxW_, boxH_);
        g.PopOrigin();
        g.PopClip();
    }
    return GameView::GetInstance().CheckTouch(area.touchId_, area.valueId_, area.value_);
}

void ScrollList::PushRowClip(Graphics& g, float shift) const {
    g.PushClip(listArea_.X + margin_[LEFT] + shift, listArea_.Y + margin_[TOP] + shift, listArea_.W + margin_[RIGHT],
               listArea_.H + margin_[BOTTOM]);
}

// Scroll bars

void ScrollList::DrawScrollBar(Graphics& g, float x, float y, float h, bool drag, bool isTouch) {
    // Without drag the bar just shows the position and takes no touches, whatever isTouch says.
    if (!drag) return DrawSlipScroll(g, x, y, h, Max(), showMax_ + div_, _scrollValue, div_);

    const int lines = LineCount();
    const int visible = LineOf(showMax_);
    if (isTouch) {
        const int flag = visible >= lines ? TouchOption::FLAG_SCROLL_BAR_ADD_MARGIN : 0;
        // IsScrollBarHeld looks for this same id and value pair.
        GameView::AddTouch(g, GameView::ID_VSCROLLBAR, x + 1, y, SCROLL_BAR_WIDTH, h, {0, valueScroll_},
                           TouchOption{flag, {lines, visible, valueSelect_}});
    } else {
        Lib::DrawVerticalScroll(g, x + 1, y, h, LineOf(_scrollValue), lines - 1, visible);
    }
}

void ScrollList::DrawSlipScroll(Graphics& g, float x, float y, float h, int listSize, int showMax, int scroll,
                                int div) {
    div = std::max(div, 1);
    Lib::DrawSlipScroll(g, x + 1, y, h, scroll / div, WholeAndPartialLines(listSize, div), showMax / div);
}

void ScrollList::DrawSlipScroll(Graphics& g, float x, float y, float h, int listSize, int showMax) const {
    DrawSlipScroll(g, x, y, h, listSize, showMax, _scrollValue, 1);
}

void ScrollList::DrawHorizontallScroll(Graphics& g, float x, float y, float w, int listSize, int showMax, int scroll,
                                       int div) {
    div = std::max(div, 1);
    // Passes the last line's index, not the count that DrawSlipScroll passes: 10 rows with div 4
    // give 2 here and 3 there.
    Lib::DrawHorizontallScroll(g, x, y, w, scroll / div, WholeAndPartialLines(listSize, div) - 1, showMax / div);
}

void ScrollList::DrawHorizontallScroll(Graphics& g, float x, float y, float w, int listSize, int showMax,
                                       int div) const {
    DrawHorizontallScroll(g, x, y, w, listSize, showMax, _scrollValue, div);
}

void ScrollList::DrawHorizontallScroll(Graphics& g, float x, float y, float w) const {
    DrawHorizontallScroll(g, x, y, w, Max(), showMax_, div_);
}

void ScrollList::FillScrollBar(Graphics& g, float x, float y, int h, bool side) const {
    // With side set the bar is horizontal, and h is handed on as its length.
    if (side) {
        Lib::FillHorizontallScroll(g, x, y, h, LineOf(_scrollValue), LineCount() - 1, LineOf(showMax_));
    } else {
        Lib::FillVerticalScroll(g, x, y, h, LineOf(_scrollValue), LineCount() - 1, LineOf(showMax_));
    }
}

}  // namespace kabbit::ext::ui
