#pragma once

#include "game/EffectBase.h"

namespace kabbit::game::effect {

/// The blast of a unit or an enemy that blows itself up; it hurts the other side on its first tick.
class DestructBomb final : public EffectBase {
public:
    DestructBomb(Field& field, UnitBase& u, float damage);

    bool Update() override;
    void Draw(Graphics& g) override;

private:
    void Explode();

    Field& field_;
    float damage_;
    UnitBase& unitBase_;
};

}  // namespace kabbit::game::effect
