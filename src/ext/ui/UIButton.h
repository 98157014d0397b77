#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Fwd.h"
#include "ext/ui/RepeatList.h"
#include "library/surface/TouchEvent.h"
#include "library/type/Rect.h"

namespace kabbit::ext::ui {

/// An immediate-mode touch button. A screen creates it with `MyFormBase::CreateButton` and draws it every frame with a
/// command that says how it reacts:
///
///     CreateButton(buy_, [this](UIButton& b) {
///         b.SetSize(40, 16);
///         b.Render = [](Graphics& g, float w, float h, int o) { ... };
///         b.TouchEvent = [this](const UIButton::Value& v) { Buy(v.num); };
///     });
///     buy_->Draw(g, x, y, UIButton::Click(0, slot).Margin(5, 5, 5, 5), slot);
///
/// One button may be drawn many times in a frame; its areas are told apart by their values. Handlers may remove or
/// replace their own button. UI thread only.
class UIButton : public std::enable_shared_from_this<UIButton> {
public:
    using Event = library::surface::TouchEvent;

    /// What a handler is told: the command's value id and value, and the `o` the area was drawn with.
    struct Value {
        int id = 0;
        int num = 0;
        int o = 0;
    };

    struct TouchCommand {
        enum Type { TYPE_CLICK, TYPE_REPEAT, TYPE_ENTER, TYPE_KEY_CLICK, TYPE_KEY_REPEAT };

        TouchCommand& Through(bool through = true);
        /// The first tap only marks the area; a second one confirms.
        TouchCommand& Mark(bool mark = true);
        TouchCommand& MaxPriority(bool max = true);
        /// Widens the touch area beyond what is drawn.
        TouchCommand& Margin(int left, int right, int top, int bottom);

        Type commandType_ = TYPE_CLICK;
        Value value;
        int left_ = 0;
        int right_ = 0;
        int top_ = 0;
        int bottom_ = 0;
        bool through_ = false;
        bool mark_ = false;
        bool maxPriority_ = false;
    };

    using FuncButtonSize = std::function<std::array<float, 2>()>;
    using FuncRender = std::function<void(Graphics& g, float w, float h, int o)>;
    using FuncRenderScroll = std::function<void(Graphics& g, int w, int h, int index, bool isSelect)>;
    using FuncTouchEvent = std::function<void(const Value& v)>;
    using FuncGetTouchValue = std::function<bool(int valueId, int& ans)>;
    using FuncSetTouchValue = std::function<bool(int valueId, int value)>;
    using FuncKeyEvent = std::function<void(Event::Type type, int value)>;
    using FuncPlaySe = std::function<void(int o)>;

    /// Calls `TouchEvent` on a tap.
    static TouchCommand Click(int valueId = 0, int value = 0, int left = 0, int right = 0, int top = 0, int bottom = 0,
                              bool through = false, bool mark = false, bool max = false);
    /// Calls `TouchEvent` at once and, after a pause, for as long as the area is held.
    static TouchCommand Repeat(int valueId = 0, int value = 0, int left = 0, int right = 0, int top = 0, int bottom = 0,
                               bool through = false, bool max = false);
    /// Calls `TouchEvent` when the finger lands and when it lifts.
    static TouchCommand Enter(int valueId = 0, int value = 0, int left = 0, int right = 0, int top = 0, int bottom = 0,
                              bool through = false, bool max = false);
    /// A tap clicks the key; a `keyId` of 0 is the select key.
    static TouchCommand KeyClick(int keyId = 0, int value = 0, int left = 0, int right = 0, int top = 0, int bottom = 0,
                                 bool through = false, bool mark = false, bool max = false);
    /// Holds the key down for as long as the area is held.
    static TouchCommand KeyRepeat(int keyId, int value = 0, int left = 0, int right = 0, int top = 0, int bottom = 0,
                                  bool through = false, bool max = false);

    UIButton() = default;
    virtual ~UIButton() = default;
    UIButton(const UIButton&) = delete;
    UIButton& operator=(const UIButton&) = delete;

    /// Takes one of the screen's touch ids, which `Dispose` gives back.
    void Init(MyFormBase& form);
    void Dispose();
    /// Ends every press effect.
    void Reset();
    /// Forgets the commands of the last frame.
    void SystemUpdate() { touchEventList_.clear(); }

    /// Shorthands for a `ButtonSize` that is constant, or the bounds of all frames of a motion.
    void SetSize(float w, float h);
    void SetSize(const Motion& motion);

    /// Draws the button and, while its screen is on top, makes it touchable. Without a command it is only drawn. `o` is
    /// handed to `Render`, `PlaySe` and the handlers.
    RectF Draw(Graphics& g, float x, float y, const std::optional<TouchCommand>& command = Click(), int o = 0,
               int anchor = 0);
    /// The same for an area whose events someone else handles.
    RectF Draw(Graphics& g, float x, float y, const TouchKey& area, int o = 0, int anchor = 0);
    /// Draws a list row at the origin through `RenderScroll`. The list registers the row's area.
    RectF DrawScrollList(Graphics& g, int w, int h, int index, bool select, const TouchKey& area);

    /// Makes an area touchable without drawing anything.
    void AddTouchCommand(Graphics& g, const TouchCommand& tc, int x, int y, int w, int h, int o = 0);
    /// Runs the commands of the last draw against the event.
    void ButtonTouchEvent(const Event& e);

    /// True once when a repeat area is pushed, and again for as long as it is held past the pause.
    bool IsPushRepeat(int valueId, int value) { return repeatList_.IsPush(valueId, value); }

    /// The blinking frame round the marked area; for `Render` callbacks.
    static void DrawMarker(Graphics& g, float x, float y, int w, int h, bool force = false);

    /// Whether the area being drawn is the marked one.
    static inline bool Marker = false;
    /// Frames that any screen has updated, for blinking.
    static inline int loopCounter_ = 0;

    /// The value of the last key or enter command that had no handler. Screens also keep their focus here.
    int index_ = -1;
    int TouchId = 0;

    FuncButtonSize ButtonSize;
    FuncRender Render;
    FuncRenderScroll RenderScroll;
    /// The button's action.
    FuncTouchEvent TouchEvent;
    /// The finger lands on an area, rests on it, or leaves it in any way.
    FuncTouchEvent TouchEventEnter;
    FuncTouchEvent TouchEventOn;
    FuncTouchEvent TouchEventLost;
    /// Called by key commands instead of setting `index_`.
    FuncTouchEvent TouchKeyPress;
    /// A tap has marked an area.
    FuncTouchEvent MarkerEvent;
    /// Told of every event on a key command.
    FuncKeyEvent KeyEvent;
    /// Replaces the press sound.
    FuncPlaySe PlaySe;
    /// Asked first by the screen's `GetTouchValue` and `SetTouchValue`; they return whether the value id is theirs.
    FuncGetTouchValue GetTouchValue;
    FuncSetTouchValue SetTouchValue;

    bool TouchEffectEnable = true;
    /// The scale a pressed button, and a pressed list row, shrinks to.
    float TouchEffectScale = 0.95f;
    float ScrollEffectScale = 0.99f;

private:
    /// What is remembered of every area that has been drawn.
    struct TouchEffect {
        TouchKey area;
        bool touched = false;
        /// How far the press effect has gone.
        int frame_ = 0;
    };
    struct ScrollInfo {
        int index_ = 0;
        bool isSelect_ = false;
    };

    RectF Place(float x, float y, int anchor) const;
    RectF DrawArea(Graphics& g, RectF box, const std::optional<TouchKey>& area, int o, const ScrollInfo* row);
    int StepPressEffect(const TouchKey& area, bool touched, int o);
    void PlayPressSound(int o) const;
    bool IsOnTop() const;

    void OnTouchEvent(const Event& e, const TouchCommand& com);
    void OnClick(const Event& e, const Value& value);
    void OnKeyClick(const Event& e, const Value& value);
    void OnKeyRepeat(const Event& e, const Value& value);
    void NoteKeyPress(const Value& value);

    MyFormBase* parent_ = nullptr;
    std::vector<TouchEffect> touchEffect_;
    std::vector<TouchCommand> touchEventList_;
    RepeatList repeatList_;
};

using ButtonPtr = std::shared_ptr<UIButton>;

}  // namespace kabbit::ext::ui
