#pragma once

namespace kabbit::game::effect {

/// The hopping of balls and drops, which lose a little speed and height at every ground contact.
struct Bounce {
    /// One tick; true when it touched the ground.
    bool Update() {
        constexpr float GRAVITY = 0.0098f;
        constexpr float DAMPING = 0.95f;
        ++gravity_;
        h_ += static_cast<float>(gravity_ * gravity_) * GRAVITY - powY_;
        if (h_ < 0) return false;
        h_ = 0;
        gravity_ = 0;
        powX_ *= DAMPING;
        powY_ *= DAMPING;
        return true;
    }

    float h_ = 0;  ///< Height above the ground, negative upwards.
    float powX_ = 0;
    float powY_ = 0;
    int gravity_ = 0;  ///< Ticks since the last contact.
};

}  // namespace kabbit::game::effect
