#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Fwd.h"
#include "ext/ui/ScrollListOf.h"
#include "ext/ui/UIButton.h"
#include "ext/util/LibString.h"
#include "library/form/FormBase.h"

namespace kabbit::form {

/// The base of every game screen: it keeps the screen's buttons and scroll lists, and routes touches to them.
///
/// A screen holds its widgets in fields of its own (`ButtonPtr`, `ScrollListPtr<Row>`). Creating a widget into a field
/// replaces the one that was there. Overrides of `Init`, `Update` and `Draw` call the base first.
class MyFormBase : public FormBase {
public:
    /// The title of an action button; none draws no title.
    using FuncCreateActionButtonText = std::function<std::optional<std::string>(Graphics& g, int o, float w, float h)>;

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool OnTouchEvent(const TouchEvent& e) override;
    int GetTouchValue(int type, int value) override;
    bool SetTouchValue(int type, int value) override;

    // Buttons

    template <std::derived_from<UIButton> T>
    T& CreateButton(std::shared_ptr<T>& button, const std::type_identity_t<std::function<void(T&)>>& setUp = nullptr) {
        RemoveButton(button);
        button = std::make_shared<T>();
        ManageButton(button);
        if (setUp) setUp(*button);
        return *button;
    }

    template <std::derived_from<UIButton> T>
    void CreateButton(std::vector<std::shared_ptr<T>>& buttons, int createNum) {
        RemoveButton(buttons);
        buttons.resize(createNum);
        for (std::shared_ptr<T>& button : buttons) CreateButton(button);
    }

    /// Creates the list's row button anew. Do it before `SetRenderScroll`, which otherwise makes a plain one.
    UIButton& CreateButton(ScrollList& list, const SetButtonInfo& setUp = nullptr);

    template <std::derived_from<UIButton> T>
    void RemoveButton(std::shared_ptr<T>& button) {
        ReleaseButton(std::exchange(button, nullptr));
    }

    template <std::derived_from<UIButton> T>
    void RemoveButton(std::vector<std::shared_ptr<T>>& buttons) {
        for (std::shared_ptr<T>& button : buttons) RemoveButton(button);
        buttons.clear();
    }

    /// Ends the press effects of all buttons.
    void ResetButton();

    /// The standard window button. By default it reads "戻る" and pops this screen. Titles are translated when drawn.
    UIButton& CreateActionButton(ButtonPtr& button, FuncCreateActionButtonText funcTitle = nullptr,
                                 UIButton::FuncTouchEvent func = nullptr);
    UIButton& CreateActionButton(ButtonPtr& button, const char* title, UIButton::FuncTouchEvent func);

    /// A left arrow at `x` and a right arrow at the end of `w`, which act as the left and right keys.
    void DrawLRArrow(Graphics& g, float x, float y, float w, bool addTouch = true, bool through = false,
                     bool repeat = false, bool maxPriority = false, int margin = 0, int marginLR = 0);

    // Scroll lists. `showMax` cells of `boxW` by `boxH` are in view; `sideMode` scrolls horizontally.

    /// A grid with `div` cells to a line.
    template <class Row>
    ScrollListOf<Row>& CreateScrollList(ScrollListPtr<Row>& list, std::type_identity_t<std::vector<Row>> items,
                                        int showMax, int boxW, int boxH, int stepX, int stepY, int div,
                                        bool sideMode = false) {
        RemoveScrollList(list);
        list = std::make_shared<ScrollListOf<Row>>(*this);
        scrollManage_.push_back(list);
        list->list_ = std::move(items);
        list->Init(showMax, boxW, boxH, stepX, stepY, div, sideMode);
        return *list;
    }

    /// A single column, or a single row with `sideMode`.
    template <class Row>
    ScrollListOf<Row>& CreateScrollList(ScrollListPtr<Row>& list, std::type_identity_t<std::vector<Row>> items,
                                        int showMax, int boxW, int boxH, int step, bool sideMode = false) {
        return CreateScrollList(list, std::move(items), showMax, boxW, boxH, sideMode ? step : 0, sideMode ? 0 : step,
                                1, sideMode);
    }

    /// The same two with rows that `build(std::vector<Row>&)` fills in.
    template <class Row, std::invocable<std::vector<Row>&> SetList>
    ScrollListOf<Row>& CreateScrollList(ScrollListPtr<Row>& list, SetList&& build, int showMax, int boxW, int boxH,
                                        int stepX, int stepY, int div, bool sideMode = false) {
        std::vector<Row> items;
        build(items);
        return CreateScrollList(list, std::move(items), showMax, boxW, boxH, stepX, stepY, div, sideMode);
    }

    template <class Row, std::invocable<std::vector<Row>&> SetList>
    ScrollListOf<Row>& CreateScrollList(ScrollListPtr<Row>& list, SetList&& build, int showMax, int boxW, int boxH,
                                        int step, bool sideMode = false) {
        return CreateScrollList(list, build, showMax, boxW, boxH, step, step, 1, sideMode);
    }

    template <std::derived_from<ScrollList> T>
    void RemoveScrollList(std::shared_ptr<T>& list) {
        ReleaseScrollList(std::exchange(list, nullptr));
    }

    void ScrollEffectUpdate();
    /// Moves the list whose scroll bar has this value id.
    void SlipScrollControl(int valueId, int add, bool horizontal, bool press);

    /// The live widgets in creation order.
    const std::vector<ButtonPtr>& Buttons() const { return buttonManage_; }
    const std::vector<std::shared_ptr<ScrollList>>& ScrollLists() const { return scrollManage_; }

    /// Widgets take the lowest free slot, so touch ids stay the same when a screen rebuilds them.
    int GetButtonId() { return GetTouchId(buttonIdManage_); }
    int GetScrollId() { return GetTouchId(scrollIdManage_); }
    void FreeButtonId(int slot) { FreeTouchId(buttonIdManage_, slot); }
    void FreeScrollId(int slot) { FreeTouchId(scrollIdManage_, slot); }

    // Other screens. Each of these ends this screen's press effects.

    bool Push(std::shared_ptr<FormBase> form) override;
    /// Opens a new menu screen of a `SubForm::FormType`.
    bool Push(int type);
    /// Puts `next` directly below this screen.
    bool PushBack(std::shared_ptr<FormBase> next);
    bool PushOpen(std::shared_ptr<FormBase> form) { return Push(std::move(form)); }
    bool PushOpen(int type) { return Push(type); }

    // Language

    /// Translates a Japanese source text and fills its placeholders with texts and numbers.
    static std::string LT(std::string_view text);
    template <class... Fields>
    static std::string LT(std::string_view text, const Fields&... fields) {
        return Lib::Replace(text, fields...);
    }
    static bool Jp();
    static bool En();
    static bool ZhTW();

    // Small parts

    static void DrawTab(Graphics& g, std::string_view text, float x, float y, int w, int h, bool isSelect);
    /// The hint that holding a row shows its details.
    static void DrawLongPush(Graphics& g, float x, float y, int anchor);
    /// The highlight of a selected or marked cell.
    static void FillSelect(Graphics& g, float x, float y, float w, float h, bool isSelect, bool maker);

    /// The frames this screen has updated.
    int loopCounter_ = 0;

protected:
    ButtonPtr LRButton_;

private:
    static int GetTouchId(std::vector<bool>& slots);
    static void FreeTouchId(std::vector<bool>& slots, int slot);

    void ManageButton(ButtonPtr button);
    void ReleaseButton(const ButtonPtr& button);
    void ReleaseScrollList(const std::shared_ptr<ScrollList>& list);

    static void ButtonUpdate();
    void ScrollCameraUpdate();
    void ButtonTouchEvent(const TouchEvent& e);
    void ScrollEvent(const TouchEvent& e);

    std::vector<ButtonPtr> buttonManage_;
    /// A button has come or gone, which ends the walk that is delivering an event.
    bool changeButton_ = false;
    std::vector<bool> buttonIdManage_;
    std::vector<bool> scrollIdManage_;
    std::vector<std::shared_ptr<ScrollList>> scrollManage_;
};

}  // namespace kabbit::form
