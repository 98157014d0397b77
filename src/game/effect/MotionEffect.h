#pragma once

#include "game/EffectBase.h"

namespace kabbit::game::effect {

/// Plays a motion once.
class MotionEffect final : public EffectBase {
public:
    /// Starts after 2 x `wait` ticks; a big one is drawn four times the size.
    MotionEffect(Motion& motion, float x, float y, int wait, bool big, int anchor);

    /// Adds a spark somewhere on the body standing at (x, y).
    static void HitEffect(Field& field, int motionId, float x, float y);

    bool Update() override;
    void Draw(Graphics& g) override;

private:
    Motion& motion_;
    int wait_;
    bool big_;
    int anchor_;
};

}  // namespace kabbit::game::effect
