#pragma once

#include "game/EffectBase.h"

namespace kabbit::game::effect {

/// An icon of a building's output that rises from it and is then credited.
class GetPoint final : public EffectBase {
public:
    /// Splits an amount into icons that rise one after another.
    static void Add(int type, float value, const Build& b);

    GetPoint(int type, float value, const Build& b, int wait);

    bool Update() override;
    void Draw(Graphics& g) override;

private:
    PlayerData& player_;
    int type_;
    float value_;
    int wait_;
};

}  // namespace kabbit::game::effect
