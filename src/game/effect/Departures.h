#pragma once

#include "game/EffectBase.h"

namespace kabbit::game::effect {

/// A defeated unit, building or enemy flying off the screen.
class Dead final : public EffectBase {
public:
    explicit Dead(UnitBase& obj);

    bool Update() override;
    void Draw(Graphics& g) override;

private:
    float ex_;
    float ey_;
    UnitBase& obj_;
};

/// Shows the slide of a unit or building that was pushed off the grid.
class PushEffect final : public EffectBase {
public:
    PushEffect(FighterBase& o, float x, float y) : EffectBase(x, y), f_(o) {}

    bool Update() override;
    void Draw(Graphics& g) override;

private:
    FighterBase& f_;
};

}  // namespace kabbit::game::effect
