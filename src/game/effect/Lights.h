#pragma once

#include "game/EffectBase.h"

namespace kabbit::game::effect {

/// A disc that spreads and fades behind the units.
class CircleEffect final : public EffectBase {
public:
    CircleEffect(float x, float y, float w, float h, int color);

    bool Update() override;
    void Draw(Graphics& g) override;

private:
    int color_;
    float w_;
    float h_;
};

/// A column of light from the top of the screen, in the colour of the status effect it brings.
class LigthPillar final : public EffectBase {
public:
    LigthPillar(float x, float y, int stateAttack) : EffectBase(x, y), stateAttack_(stateAttack) {}

    bool Update() override;
    void Draw(Graphics& g) override;

private:
    int stateAttack_;
};

}  // namespace kabbit::game::effect
