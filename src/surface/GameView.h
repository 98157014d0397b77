#pragma once

#include <optional>

#include "library/surface/SurfaceBase.h"
#include "library/ui/Canvas.h"

namespace kabbit::surface {

/// The game's one touch surface: fits the game area into the screen, and turns taps into key presses.
class GameView : public SurfaceBase {
public:
    /// A tap clicks the select key.
    static constexpr int ID_DRUG_CLICK = 0;
    static constexpr int ID_ENTER = 1;
    static constexpr int ID_DLGSEL = 2;
    static constexpr int ID_SCROLL_SET_VALUE = 3;
    static constexpr int ID_VSCROLLBAR = 4;
    static constexpr int ID_CAMERA = 5;
    /// A tap clicks the key whose id is the component's value number.
    static constexpr int ID_KEY_CLICK = 6;
    static constexpr int ID_SCROLL_CAMERA = 100;
    static constexpr int ID_SCROLL_CHANGE = 200;
    static constexpr int ID_BUTTON_EVENT = 300;

    static constexpr int VALUE_SCROLL_SELECT = 100;
    static constexpr int VALUE_SCROLL_VALUE = 200;

    static GameView& GetInstance();

    void Init();
    void SetBaseSize(int w, int h);
    /// Scales the game area uniformly and centres it in a screen of this size.
    void SetSize(int w, int h);

    using SurfaceBase::AddTouch;
    /// Registers an area relative to the drawing origin. The drawing scale is not applied.
    static void AddTouch(Graphics& g, int id, float x, float y, float w, float h,
                         const TouchComponent::Value& value = {}, const std::optional<TouchOption>& option = {});

    void OnTouchEvent(const TouchEvent& e) override;

    /// This component has had the first of its two taps.
    static bool CheckMarker(int touchId, int valueId, int value);
    static void SetMarker(const TouchKey& key) { GetInstance().markComponentKey_ = key; }
    static void ClearMarker();

private:
    void PassValue(const TouchComponent& component);
    void Click(const TouchComponent& component, int keyId);

    FormManagerBase* formMan_ = nullptr;
    Canvas* canvas_ = nullptr;
    std::optional<TouchKey> markComponentKey_;
};

}  // namespace kabbit::surface
