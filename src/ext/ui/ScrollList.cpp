/*
 * Turns selections, keys and button steps into two coupled positions: a camera in pixels and the
 * index of the first row in view. _slipScrollUpdate brings a selected row into view by moving the
 * camera, and FollowCamera then derives the row index from the camera. The remembered line and
 * size decide whether a selection moves the camera: ForceUpdateSlipScroll clears them, SizeChange
 * sets them to the present state. Init supplies the steps and columns that this arithmetic needs.
 */
#include "ext/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "ext/util/LibMath.h"
#include "form/MyFormBase.h"
#include "library/ui/Canvas.h"
#include "library/util/Numeric.h"
#include "surface/GameView.h"

namespace kabbit::ext::ui {
namespace {

/// A value id keeps its low bits free for a row index.
constexpr int VALUE_ID_SHIFT = 16;

bool Repeats(int key) {
    return Canvas::GetInstance().CheckKeyRepeat(key);
}

/// +1 while right repeats, -1 while left does.
int LeftRightStep() {
    return (Repeats(Canvas::KEY_RIGHT) ? 1 : 0) - (Repeats(Canvas::KEY_LEFT) ? 1 : 0);
}

int Wrap(int value, int count) {
    // A C++ remainder keeps the sign, so `count` is added before the second one: -1 of 5 becomes
    // 4. `count` must not be 0.
    return (value % count + count) % count;
}

}  // namespace

ScrollList::ScrollList(MyFormBase& parent) : ScrollList(parent, parent.GetScrollId()) {}

// A row's value id is its index or-ed into the shifted base, so the index must stay below 65536.
ScrollList::ScrollList(MyFormBase& parent, int slot)
    : idCamera_(GameView::ID_SCROLL_CAMERA + slot),
      idScrollChange_(GameView::ID_SCROLL_CHANGE + slot),
      valueSelect_((GameView::VALUE_SCROLL_SELECT + slot) << VALUE_ID_SHIFT),
      valueScroll_((GameView::VALUE_SCROLL_VALUE + slot) << VALUE_ID_SHIFT),
      parent_(parent) {}

void ScrollList::Init(int showMax, int boxW, int boxH, int stepX, int stepY, int div, bool sideMode) {
    DefShowMax = showMax_ = showMax;
    boxW_ = boxW;
    boxH_ = boxH;
    STEP_X = stepX;
    STEP_Y = stepY;
    div_ = div;
    isHorizontal_ = sideMode;
    ResetCamera();
}

void ScrollList::Dispose() {
    // The slot itself is not stored; it is the distance of the camera id from its base.
    parent_.FreeScrollId(idCamera_ - GameView::ID_SCROLL_CAMERA);
}

UIButton& ScrollList::RowButton() {
    return button_ ? *button_ : parent_.CreateButton(*this);
}

// Geometry

int ScrollList::LimitIndex(int index) const {
    return Lib::Clamp(index, 0, Max() - 1);
}

int ScrollList::LineCount() const {
    return LineOf(Max()) + (showMax_ < Max() && IsLastLinePartial() ? 1 : 0);
}

int ScrollList::ScrollMax() const {
    if (Max() < showMax_) return 0;
    // Ten rows in threes with six in view: one full line is hidden, plus one for the partial line,
    // so the last start index is 6 and rows 6 to 9 show.
    return div_ * (LineOf(Max() - showMax_) + (IsLastLinePartial() ? 1 : 0));
}

void ScrollList::SetScrollValue(int value) {
    _scrollValue = Lib::Clamp(value, 0, ScrollMax());
}

int ScrollList::End() const {
    return std::min(Max(), _scrollValue + showMax_ + div_);
}

float ScrollList::GetLessSize() const {
    const int extent = (LineOf(showMax_) + (ColumnOf(showMax_) != 0 ? 1 : 0)) * Step();
    const float drawn = isHorizontal_ ? listArea_.W : listArea_.H;
    return drawn > 0 ? std::max(extent - drawn, 0.0f) : 0;
}

int ScrollList::CamMax() const {
    const int hiddenLines = Max() > showMax_ ? LineOf(Max() - showMax_) + (IsLastLinePartial() ? 1 : 0) : 0;
    // No gap is needed after the last cell. Four hidden lines of step 50 with cells of 46 and an
    // area 20 too short give 200 + 20 - 4 = 216.
    const int gap = Step() - CellSize();
    return ToInt(camMaxAdd_ + std::max(hiddenLines * Step() + GetLessSize() - gap, 0.0f));
}

// Selection

void ScrollList::SetSelect(int value) {
    const int old = std::exchange(select_, value);
    // Copied, because the handler may replace this list.
    if (const SelectChangeEvent handler = old != value ? selectChangeEvent_ : nullptr) handler(old, value);
}

void ScrollList::Set(int value, bool marker, bool reset) {
    // Forgetting the size makes the update below start from the top.
    if (reset) ForceUpdateSlipScroll();
    _slipScrollUpdate(LimitIndex(value));
    setMaxCamera_ = false;
    if (marker) {
        GameView::SetMarker({GameView::ID_DRUG_CLICK, valueSelect_, select_});
        UIButton::Marker = true;
    }
}

bool ScrollList::CheckEnterEvent(std::int64_t value) {
    if (!enterEvent_) return false;
    for (int index = 0; index < Max(); ++index) {
        if ((index | valueSelect_) != value) continue;
        const EnterEvent handler = enterEvent_;
        handler(index);
        return true;
    }
    return false;
}

// Keys

void ScrollList::Update(bool keyCheck, bool divNone) {
    if (!divNone) {
        SlipScrollControl(keyCheck);
    } else if (Max() > 0) {
        // Selects without telling `selectChangeEvent_`, unlike the path above.
        _slipScrollUpdate(Wrap(select_ + (keyCheck ? LeftRightStep() : 0), Max()));
    }
}

/// Where the repeating keys take the selection, wrapping round at the ends of a line and of the list.
int ScrollList::KeyStep() const {
    const bool acrossBack = isHorizontal_ ? key_.Up : key_.Left;
    const bool acrossOn = isHorizontal_ ? key_.Down : key_.Right;
    if (div_ > 1 && (acrossBack || acrossOn)) {
        // Stays within the line: with three columns, right from row 5 gives 5 - 2 + 0 = 3.
        return select_ - ColumnOf(select_) + Wrap(ColumnOf(select_) + (acrossBack ? -1 : 1), div_);
    }

    const int lastLineStart = div_ * LineOf(Max() - 1);
    // May overshoot a partial last line: with ten rows in threes, up from row 1 gives 10, which
    // the caller limits to 9.
    if (isHorizontal_ ? key_.Left : key_.Up) return select_ < div_ ? select_ + lastLineStart : select_ - div_;
    if (isHorizontal_ ? key_.Right : key_.Down) {
        return select_ >= lastLineStart ? select_ - lastLineStart : select_ + div_;
    }
    return select_;
}

void ScrollList::SlipScrollControl(bool key) {
    // The selection handler may drop the last reference to this list, and members are still used
    // after it returns.
    const auto keepAlive = weak_from_this().lock();
    key_ = {};
    if (key) {
        key_ = {Repeats(Canvas::KEY_UP), Repeats(Canvas::KEY_DOWN), Repeats(Canvas::KEY_LEFT),
                Repeats(Canvas::KEY_RIGHT)};
        SetSelect(LimitIndex(KeyStep()));
    }
    _slipScrollUpdate(select_);
    // Only after a key; done every frame, it would pull a dragged camera to the end once the last
    // start index is reached.
    if (key_.Up || key_.Down || key_.Left || key_.Right) SettleAtEnd();
}

void ScrollList::SlipScrollControl(int add, bool horizontal, bool press) {
    float& camera = horizontal ? touchCamera_.x_ : touchCamera_.y_;
    // Aligns to a whole step first: from 130 with step 50, one line on is 150 and one back is 50.
    if (const int step = horizontal ? STEP_X : STEP_Y; step > 0) camera = (std::floor(camera / step) + add) * step;

    int select = select_ + add * div_;
    const int scroll = _scrollValue + add * div_;
    // Going round depends on the view leaving its range, not on the selection.
    if (press && scroll < 0) {
        _scrollValue = ScrollMax();
        camera = CamMax();
        select = Max() - 1;
    } else if (press && scroll > ScrollMax()) {
        _scrollValue = 0;
        camera = 0;
        select = 0;
    }
    camera = Lib::Clamp(camera, 0, CamMax());
    _slipScrollUpdate(LimitIndex(select));
    SettleAtEnd();
}

void ScrollList::UpdateScroll(bool key) {
    if (key) {
        float camera = Camera();
        if (Repeats(isHorizontal_ ? Canvas::KEY_RIGHT : Canvas::KEY_DOWN)) camera += Step();
        if (Repeats(isHorizontal_ ? Canvas::KEY_LEFT : Canvas::KEY_UP)) camera -= Step();
        // Stepping past either end continues at the other.
        SetCamera(camera < 0 ? CamMax() : camera > CamMax() ? 0 : camera);
    }
    FollowCamera();
}

bool ScrollList::PageLR() {
    const int step = LeftRightStep();
    if (step != 0 && Max() > 0) Set(Wrap(select_ + step, Max()));
    // Both keys at once cancel out to no step, yet still count as repeated.
    return Repeats(Canvas::KEY_LEFT) || Repeats(Canvas::KEY_RIGHT);
}

// Following the selection

void ScrollList::ResetCamera() {
    ForceUpdateSlipScroll();
    _slipScrollUpdate(select_);
}

void ScrollList::ForceUpdateSlipScroll() {
    // Matches no real line or size, so the next update sees both as changed.
    _slipScrollUpdateValueTmp_ = NO_VALUE;
    _slipScrollUpdateSizeTmp_ = NO_VALUE;
}

void ScrollList::SizeChange() {
    // With the present state recorded, the next update finds no change and leaves the camera
    // alone.
    _slipScrollUpdateValueTmp_ = LineOf(select_);
    _slipScrollUpdateSizeTmp_ = Max();
}

void ScrollList::ResetSlipCameraValue() {
    touchCamera_ = TouchCamera(CAMERA_DIV);
    ForceUpdateSlipScroll();
}

/// Selects `value`. The camera jumps to it only when its line or the list's size has changed, so that it can be
/// dragged away from the selection in between.
void ScrollList::_slipScrollUpdate(int value) {
    select_ = value;
    const int line = LineOf(value);
    if (line != _slipScrollUpdateValueTmp_ || Max() != _slipScrollUpdateSizeTmp_) {
        if (Max() != _slipScrollUpdateSizeTmp_) {
            SetCamera(0);
            _scrollValue = 0;
        }
        SizeChange();

        const int lineInView = line - LineOf(_scrollValue);
        if (lineInView < 0) {
            SetCamera(Step() * line);
        } else if (lineInView >= LineOf(showMax_)) {
            SetCamera(Step() * LineOf(value + div_ - showMax_));
        }
        // An empty list selects -1, which in a single column would give a negative offset.
        SetCamera(std::max(Camera(), 0.0f));
    }
    FollowCamera();
}

void ScrollList::FollowCamera() {
    if (Camera() >= CamMax()) {
        _scrollValue = ScrollMax();
    } else {
        SetScrollValue(Step() > 0 ? div_ * ToInt(std::max(Camera(), 0.0f) / Step()) : 0);
    }
}

void ScrollList::SettleAtEnd() {
    // A move by whole lines can stop short of a CamMax that includes GetLessSize, leaving the last
    // line cut off.
    if (ScrollMax() > 0 && _scrollValue >= ScrollMax()) SetCamera(CamMax());
}

}  // namespace kabbit::ext::ui
