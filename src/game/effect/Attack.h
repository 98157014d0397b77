#pragma once

#include "game/EffectBase.h"

namespace kabbit::game::effect {

/// An enemy's attack lobbed onto a cell, where it hits every fourth frame of its motion.
class Attack final : public EffectBase {
public:
    /// Starts at (x, y) plus the offset of `muzzle`, which may be null.
    Attack(Chip& chip, int motionId, float x, float y, float attack, bool critical, UnitBase* u, const Sprite* muzzle,
           bool isBig);

    bool Update() override;
    void Draw(Graphics& g) override;

private:
    Motion& motion_;
    float attack_;
    Chip& chip_;
    bool critical_;
    UnitBase* damageUnit_;
    float scale_;
    int motionFrame_ = 0;
};

}  // namespace kabbit::game::effect
