#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ext/ui/RepeatList.h"
#include "ext/ui/TouchCamera.h"
#include "ext/ui/UIButton.h"

namespace kabbit::ext::ui {

/// A list or grid of cells that scrolls along one axis, by dragging or by following the selection. This class knows the
/// rows only by index; screens use `ScrollListOf<Row>`, which holds them. UI thread only.
///
/// A touch on a row selects it, and a tap clicks the select key (on a markable row, the second tap does).
class ScrollList : public std::enable_shared_from_this<ScrollList> {
public:
    using SelectChangeEvent = std::function<void(int old, int now)>;
    using FuncDrawArrow = std::function<void(Graphics& g, int index, int w, int h)>;
    using FuncMarker = std::function<bool(int index)>;
    using ClickEvent = std::function<void(const TouchEvent& e)>;
    using EnterEvent = std::function<void(int index)>;

    /// Which keys repeated in the last key step.
    struct KeyInfo {
        bool Up = false;
        bool Down = false;
        bool Left = false;
        bool Right = false;
    };

    /// Takes one of the screen's id slots, which `Dispose` gives back.
    explicit ScrollList(MyFormBase& parent);
    virtual ~ScrollList() = default;
    ScrollList(const ScrollList&) = delete;
    ScrollList& operator=(const ScrollList&) = delete;

    /// `showMax` cells are in view, `div` to a line; `sideMode` scrolls horizontally.
    void Init(int showMax, int boxW, int boxH, int stepX, int stepY, int div, bool sideMode);
    void Dispose();

    /// The number of rows.
    virtual int Max() const = 0;

    // Selection and keys

    int Select() const { return select_; }
    /// Tells `selectChangeEvent_` of a change.
    void SetSelect(int value);
    /// Selects silently (-1 in an empty list) and brings the row into view; with `reset`, starting from the top.
    void Set(int value, bool marker = false, bool reset = false);

    /// Call every frame: moves the selection by keys and keeps the view up to date. With `divNone`, left and right step
    /// through the rows one by one.
    void Update(bool keyCheck = true, bool divNone = false);
    void SlipScrollControl(bool key);
    /// Moves view and selection by `add` lines; with `press`, round from one end to the other.
    void SlipScrollControl(int add, bool horizontal, bool press);
    /// Scrolls by keys without moving the selection.
    void UpdateScroll(bool key = true);
    /// Left and right step the selection round. Returns whether either repeated.
    bool PageLR();
    const KeyInfo& Keys() const { return key_; }

    /// True once when a row or the select key has been held for a while. Ask every frame.
    bool IsLongTouch();
    /// The select key was released before it counted as long.
    bool IsShortTouch() const { return shortTouchKeyUp_; }
    /// Calls `enterEvent_` if `value` is a row's index combined with `valueSelect_`.
    bool CheckEnterEvent(std::int64_t value);

    // The view

    /// The index of the first row in view.
    int ScrollValue() const { return _scrollValue; }
    void SetScrollValue(int value);
    int ScrollMax() const;
    int Start() const { return _scrollValue; }
    /// One past the last row that is drawn, which is a line beyond the window.
    int End() const;

    float CamX() const { return touchCamera_.x_; }
    float CamY() const { return touchCamera_.y_; }
    void SetCamX(float x) { touchCamera_.x_ = x; }
    void SetCamY(float y) { touchCamera_.y_ = y; }
    /// The scroll offset in pixels.
    float Camera() const { return isHorizontal_ ? CamX() : CamY(); }
    void SetCamera(float value) { (isHorizontal_ ? touchCamera_.x_ : touchCamera_.y_) = value; }
    int CamMax() const;
    /// How far the list is pulled past an end.
    float EffectCamera() const { return isHorizontal_ ? effectCamX_ : effectCamY_; }
    void SetEffectCamera(float value) { (isHorizontal_ ? effectCamX_ : effectCamY_) = value; }
    float EffectCameraMax() const { return static_cast<float>(2 * CellSize()); }
    /// By how much the area last drawn is too small for the window.
    float GetLessSize() const;
    bool IsLessBox() const { return GetLessSize() > 0; }

    /// Scrolls from the top to the selection, now.
    void ResetCamera();
    /// The same at the next update.
    void ForceUpdateSlipScroll();
    /// Call after adding or removing rows to keep the view where it is.
    void SizeChange();
    /// Also stops any drag or coasting.
    void ResetSlipCameraValue();

    // Drawing

    /// Draws the rows in view and returns their area. `isMark` makes them take two taps; `backColor` darkens and frames
    /// the area.
    RectF DrawList(Graphics& g, float dx, float dy, bool isMark = true, bool isTouch = true, int anchor = 0,
                   bool backColor = false);
    /// The same in the area `clip`. A negative cell width becomes the clip's.
    RectF DrawList(Graphics& g, const RectF& clip, bool isMark = true, bool isTouch = true, bool backColor = false);
    /// The same inside a framed box.
    RectF DrawListInBox(Graphics& g, const Rect& box, bool isMark = true, bool isTouch = true, bool backColor = false);
    static Rect DefClipArea(const Rect& box, int top = 0, int bottom = 0, int left = 0, int right = 0);

    /// Where `DrawList` would put the rows. Uses up a forced area.
    RectF GetListArea(float dx, float dy, int anchor = 0);
    /// `left` and `top` move the clip; `right` and `bottom` are added to its size.
    void SetClipMargin(int left, int right, int top, int bottom);
    /// Replaces the area for the next draw.
    void SetForceClipingArea(int clipX, int clipY, int clipW, int clipH);
    /// Like the clip margins, for the `backColor` fill.
    void SetAddFillArea(float left, float right, float top, float bottom);

    /// By default the plain bar; without `drag`, the framed one. With `drag` and `isTouch` it only registers an area.
    void DrawScrollBar(Graphics& g, float x, float y, float h, bool drag = true, bool isTouch = false);
    static void DrawSlipScroll(Graphics& g, float x, float y, float h, int listSize, int showMax, int scroll, int div);
    void DrawSlipScroll(Graphics& g, float x, float y, float h, int listSize, int showMax) const;
    static void DrawHorizontallScroll(Graphics& g, float x, float y, float w, int listSize, int showMax, int scroll,
                                      int div);
    void DrawHorizontallScroll(Graphics& g, float x, float y, float w, int listSize, int showMax, int div = 1) const;
    void DrawHorizontallScroll(Graphics& g, float x, float y, float w) const;
    void FillScrollBar(Graphics& g, float x, float y, int h, bool side) const;

    /// Register the drag area and a row's area; `DrawList` does both.
    void AddTouchSlipScroll(Graphics& g, float x, float y, float w, float h) const;
    void AddTouchSlipClick(Graphics& g, float x, float y, float w, float h, int valueId, int value, bool isMark) const;

    // Called by the screen

    void OnTouchEvent(const TouchEvent& e);
    void CameraUpdate();
    /// Counts the frames since the list was last touched.
    void EffectUpdate();
    int IdleFrames() const { return idleFrames_; }

    int showMax_ = 0;
    int DefShowMax = 0;
    int STEP_X = 0;
    int STEP_Y = 0;
    int div_ = 1;
    int boxW_ = 0;
    int boxH_ = 0;
    bool isHorizontal_ = false;
    int select_ = 0;

    float camMaxAdd_ = 0;
    /// Makes the next draw scroll to the end.
    bool setMaxCamera_ = false;
    /// Clear it to leave the cells unclipped for one draw.
    bool useClip_ = true;
    /// Shown while there are no rows.
    std::string emptyText_;
    /// The area of the last draw.
    RectF listArea_{};
    /// Draws every cell.
    ButtonPtr button_;

    SelectChangeEvent selectChangeEvent_;
    /// Draws over the selected cell.
    FuncDrawArrow funcDrawArrow_;
    /// Which rows take two taps under `isMark`; all of them when it is not set.
    FuncMarker funcMarker_;
    /// A tap on a part of the list that has no row, and a finger landing anywhere on the list.
    ClickEvent clickEvent_;
    ClickEvent onEvent_;
    EnterEvent enterEvent_;

    /// The touch ids of the drag area and the scroll buttons, and the value ids of the rows and the scroll bar.
    const int idCamera_;
    const int idScrollChange_;
    const int valueSelect_;
    const int valueScroll_;

protected:
    /// `button_`, created if the screen has not done so.
    UIButton& RowButton();

private:
    static constexpr int NO_VALUE = INT_MAX;
    static constexpr float CAMERA_DIV = 1.25f;

    ScrollList(MyFormBase& parent, int slot);

    int Step() const { return isHorizontal_ ? STEP_X : STEP_Y; }
    int CellSize() const { return isHorizontal_ ? boxW_ : boxH_; }
    /// `index / div_`, or 0 in a list without columns.
    int LineOf(int index) const { return div_ > 0 ? index / div_ : 0; }
    int ColumnOf(int index) const { return div_ > 0 ? index % div_ : 0; }
    bool IsLastLinePartial() const { return ColumnOf(Max()) != 0; }
    int LineCount() const;
    int LimitIndex(int index) const;

    int KeyStep() const;
    void _slipScrollUpdate(int value);
    void FollowCamera();
    void SettleAtEnd();

    void DrawRows(Graphics& g, bool isMark, bool isTouch);
    bool DrawRow(Graphics& g, int index, bool isMark, bool isTouch);
    void PushRowClip(Graphics& g, float shift) const;
    void UpdateLongTouch(std::optional<int> touchedRow);

    bool IsDragAreaHeld() const;
    bool IsScrollBarHeld() const;
    void OnDragAreaEvent(const TouchEvent& e);
    void OnDragStep(const TouchEvent& e, int camMax);
    void OnScrollButtonEvent(const TouchEvent& e);

    MyFormBase& parent_;
    TouchCamera touchCamera_{CAMERA_DIV};
    int _scrollValue = 0;
    float effectCamX_ = 0;
    float effectCamY_ = 0;
    /// Left, right, top, bottom.
    std::array<int, 4> margin_{};
    std::array<float, 4> fillAdd_{};
    std::optional<RectF> forceClip_;

    /// The finger has moved too far for the touch to be a tap.
    bool touchCommandCnacel_ = false;
    int longTouchWait_ = 0;
    int longTouchValue_ = -1;
    bool longTouchFlag_ = false;
    int longTouchKeyWait_ = 0;
    bool longTouchKeyFlag_ = false;
    bool shortTouchKeyUp_ = false;
    int idleFrames_ = 0;
    RepeatList repeatList_;
    KeyInfo key_;

    /// The selection's line and the list's size when the view last followed them.
    int _slipScrollUpdateValueTmp_ = NO_VALUE;
    int _slipScrollUpdateSizeTmp_ = NO_VALUE;
};

}  // namespace kabbit::ext::ui
