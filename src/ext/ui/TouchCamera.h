#pragma once

#include <array>
#include <functional>
#include <limits>
#include <optional>

#include "Fwd.h"

namespace kabbit::ext::ui {

/// A scroll offset that follows a dragging finger and coasts on when it lifts.
class TouchCamera {
public:
    using Vector = std::array<float, 2>;

    /// The coasting speed is divided by `div` every frame.
    explicit TouchCamera(float div) : div_(div) {}

    void OnDown(const TouchEvent& e);
    void OnDrag(const TouchEvent& e, double maxX, double maxY);
    /// Calls back unless the touch has dragged.
    void OnClick(const std::function<void()>& callback) const;
    void OnUp(const TouchEvent& e);
    void Update();

    /// Limits the position by the maxima of the previous call, so the first step after a change may overshoot.
    void SetCamera(float x, float y, double maxX, double maxY);

    bool IsDragging() const { return dragCamera_; }
    /// Where the current touch went down.
    const std::optional<Vector>& DragStart() const { return drugStart_; }

    float x_ = 0;
    float y_ = 0;
    /// Told of every move, in the finger's direction.
    std::function<void(float x, float y)> Move;

private:
    float div_;
    Vector speed_{};
    /// Fractions of a pixel still to coast.
    Vector decimal_{};
    /// The latest drag step of the current touch.
    std::optional<Vector> cameraPoint_;
    bool dragCamera_ = false;
    std::optional<Vector> drugStart_;
    double maxCamX_ = std::numeric_limits<float>::max();
    double maxCamY_ = std::numeric_limits<float>::max();
};

}  // namespace kabbit::ext::ui
