#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "library/surface/TouchEvent.h"

namespace kabbit::library::surface {

/// Immediate-mode input: forms register touch areas while they draw, and the next update turns the pointer into events
/// for every area under it, the last registered first.
class SurfaceBase {
public:
    virtual ~SurfaceBase() = default;

    /// Ignored unless registration is open. No drawing origin is added.
    void AddTouch(int id, float x, float y, float w, float h, int valueId, int value, const void* o = nullptr,
                  const std::optional<TouchOption>& option = {}, const UIButton* button = nullptr);
    void AddTouch(Graphics& g, int id, float x, float y, float w, float h, int valueId, int value, const void* o,
                  const std::optional<TouchOption>& option, const UIButton* button);

    void BeginTouchRegist();
    void EndTouchRegist() { regist_ = false; }

    /// Forgets the components, the events and what was pressed. Safe to call while an event is being delivered.
    void Clear();

    /// Turns one sample into the current events.
    void ComponentEvent(const TouchInput& ti);
    /// Delivers the current events, stopping when the top form changes.
    void DoEvent();
    virtual void OnTouchEvent(const TouchEvent& e) = 0;

    /// Such a component was pressed at the last sample.
    bool CheckTouch(int id, int valueId, int value) const;
    /// ...and the touch began on it.
    bool CheckFirstTouch(int id, int valueId, int value) const;

    /// The first registered component that contains the point, or null.
    std::shared_ptr<TouchComponent> GetHitComponent(float x, float y) const;
    std::shared_ptr<TouchComponent> GetComponent(float x, float y) const { return GetHitComponent(x, y); }

    /// The registered components, in order; those of an earlier, longer registration follow as inactive.
    const std::vector<std::shared_ptr<TouchComponent>>& Components() const { return components_; }

    /// The game area's offset and size on the screen, in screen pixels.
    int X = 0;
    int Y = 0;
    int RenderWidth = 0;
    int RenderHeight = 0;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    int GameWidth = 0;
    int GameHeight = 0;
    /// Screen pixels per game pixel; 0 before the first repaint.
    float Scale = 0;

private:
    using LastTouchInfo = TouchKey;

    void TrackFirstTouch(const TouchInput& ti);
    void LoseFirstTouch(const std::shared_ptr<TouchComponent>& component, const TouchInput& ti);
    void QueueEvents(const std::shared_ptr<TouchComponent>& component, const TouchInput& ti);

    std::vector<std::shared_ptr<TouchComponent>> components_;
    std::size_t activeCount_ = 0;
    std::vector<TouchEvent> touchEvent_;
    std::vector<LastTouchInfo> lastComponents_;
    std::optional<TouchKey> firstTouchKey_;
    bool regist_ = false;
};

}  // namespace kabbit::library::surface
