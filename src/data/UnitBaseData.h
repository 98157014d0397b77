#pragma once

#include "data/AchieveBase.h"
#include "ext/ui/TLText.h"

namespace kabbit::data {

/// What the player can place on the field: a unit, a building or a magic.
class UnitBaseData : public AchieveBase {
public:
    static constexpr int STATE_ATTACK = 0;  ///< For a building: production.
    static constexpr int STATE_HP = 1;
    static constexpr int STATE_SPEED = 2;  ///< For a unit: the attack wait in ticks.
    static constexpr int STATE_COST = 3;

    /// The states' names for units and for buildings.
    static const std::array<TLText, 4> STATE_LIST;
    static const std::array<TLText, 4> CHIP_STATE;

    void InitSystem() override;
    void ReadWriteSystem(RecordStream stream) override;

    virtual float GetState(int type) const = 0;
    float StateAttack() const { return GetState(STATE_ATTACK); }
    float StateHP() const { return GetState(STATE_HP); }
    float StateSpeed() const { return GetState(STATE_SPEED); }
    float StateCost() const { return GetState(STATE_COST); }

    bool use_ = false;
};

}  // namespace kabbit::data
