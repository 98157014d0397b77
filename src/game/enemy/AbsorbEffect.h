#pragma once

#include "game/EffectBase.h"

namespace kabbit::game::enemy {

/// Life flying from a killed enemy to the unit that killed it. It is lost if the unit is gone before it arrives.
class AbsorbEffect final : public EffectBase {
public:
    AbsorbEffect(Fighter& unit, float heal, float x, float y);

    bool Update() override;
    void Draw(Graphics& g) override;

private:
    bool HasReceiver() const;

    Fighter& f_;
    float ranX_;  ///< With `ranY_`, how the path bends.
    float ranY_;
    float value_;
};

}  // namespace kabbit::game::enemy
