/*
 * Moves a position against the finger's steps and lets it coast after release. OnDown stops any
 * coasting, OnDrag moves and remembers the last step, OnUp turns that step into a speed, and
 * Update spends it frame by frame.
 */
#include "ext/ui/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include "library/surface/TouchEvent.h"

namespace kabbit::ext::ui {
namespace {

constexpr float MIN_SPEED = 0.5f;

float Limit(float position, double max) {
    return static_cast<float>(std::min<double>(std::max(position, 0.0f), max));
}

}  // namespace

void TouchCamera::OnDown(const TouchEvent& e) {
    cameraPoint_.reset();
    speed_ = {};
    dragCamera_ = true;
    drugStart_ = {e.x, e.y};
}

void TouchCamera::OnDrag(const TouchEvent& e, double maxX, double maxY) {
    if (dragCamera_) {
        SetCamera(x_ - e.dx, y_ - e.dy, maxX, maxY);
        if (Move) Move(e.dx, e.dy);
    }
    // Also marks the touch as a drag, which keeps OnClick from calling back.
    cameraPoint_ = {e.dx, e.dy};
}

void TouchCamera::OnClick(const std::function<void()>& callback) const {
    if (!cameraPoint_) callback();
}

void TouchCamera::OnUp(const TouchEvent& e) {
    // The last step counts however long ago it was, so even a finger that has rested flings a little.
    if (cameraPoint_ && dragCamera_) {
        // If the UP event carries no movement, a last step of 8 gives -8, which Update adds, so
        // coasting continues the drag's direction.
        speed_ = {e.dx - (*cameraPoint_)[0], e.dy - (*cameraPoint_)[1]};
        decimal_ = {};
    }
    drugStart_.reset();
    dragCamera_ = false;
}

void TouchCamera::Update() {
    if (speed_ == Vector{}) return;

    Vector whole{};
    for (std::size_t axis = 0; axis < whole.size(); ++axis) {
        // Moves whole pixels and carries the rest: with div_ 2, a speed of 5 moves 5, 2, 1, 1,
        // then stops.
        decimal_[axis] = std::modf(decimal_[axis] + speed_[axis], &whole[axis]);
        speed_[axis] /= div_;
        if (std::abs(speed_[axis]) < MIN_SPEED) speed_[axis] = 0;
    }
    if (Move) Move(-whole[0], -whole[1]);
    SetCamera(x_ + whole[0], y_ + whole[1], maxCamX_, maxCamY_);
}

void TouchCamera::SetCamera(float x, float y, double maxX, double maxY) {
    x_ = Limit(x, maxCamX_);
    y_ = Limit(y, maxCamY_);
    maxCamX_ = maxX;
    maxCamY_ = maxY;
}

}  // namespace kabbit::ext::ui
