#pragma once

#include "game/EffectBase.h"

namespace kabbit::game::effect {

/// A damage number hopping above its target.
class Damage final : public EffectBase {
public:
    Damage(float damage, bool critical, const UnitBase& target, int damageColor);

    bool Update() override;
    void Draw(Graphics& g) override;

    float point_;
    bool isCritical_;
    int damageColor_;  ///< Row of the damage digit sheet.
};

/// The word "Miss" above an attacker.
class Miss final : public EffectBase {
public:
    explicit Miss(const UnitBase& u);

    bool Update() override;
    void Draw(Graphics& g) override;
};

/// A link multiplier, given in per mille, with the icon of the stat it raises.
class MulEffect final : public EffectBase {
public:
    MulEffect(int value, float x, float y, bool red, int state);

    bool Update() override;
    void Draw(Graphics& g) override;

    int value_;
    bool red_;
    int state_;
};

}  // namespace kabbit::game::effect
