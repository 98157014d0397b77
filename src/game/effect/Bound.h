#pragma once

#include "game/EffectBase.h"
#include "game/effect/Bounce.h"

namespace kabbit::game::effect {

/// An enemy's ball that bounces along a row and explodes, unless a reflecting unit sends it back.
class Bound final : public EffectBase {
public:
    Bound(Field& field, int motionId, int line, float posX, float posY, float h, float attack, bool critical,
          UnitBase& u);

    bool Update() override;
    void Draw(Graphics& g) override;

private:
    /// These return whether the ball goes on.
    bool BounceOn();
    bool FlyBack();

    Chip* CurrentChip() const;
    void ExplodeOnUnits(const Chip& centre);
    void ExplodeOnEnemies(const Chip& centre);

    Field& field_;
    Motion& motion_;
    int line_;
    float attack_;
    bool critical_;
    Bounce bounce_;
    UnitBase* damageUnit_;
    bool toEnemy_ = false;
};

}  // namespace kabbit::game::effect
