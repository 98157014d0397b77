#pragma once

#include <array>

#include "game/UnitObj.h"

namespace kabbit::game {

/// The summed effects of the equipment in the current deck. Never saved.
class RoomEffect {
public:
    void Reset() { *this = {}; }
    /// Sums the equipment row afresh.
    void Update(const Force& force);

    float GetUnitValue(int type) const { return unit_.at(type); }
    float GetChipValue(int type) const { return chip_.at(type); }
    /// The total that pieces of this `EquipData` type and sub type add to; 0 for magic.
    float GetValue(int type, int subType) const;

    int staminaSubTime_ = 0;       ///< Seconds off the stamina period. No equipment raises it.
    int strengthSubTime_ = 0;      ///< Seconds off a training. No equipment raises it.
    std::array<float, 4> unit_{};  ///< Percent, by unit state.
    std::array<float, 4> chip_{};  ///< Percent: production of the three buildings, then money drops.
    float terrain_ = 0;            ///< Percent of damage to terrain.
    float magicSpeed_ = 0;         ///< Percent of magic charging.
    float critical_ = 0;           ///< Percent points of critical chance.
    float absorb_ = 0;             ///< Life regained on a kill.
    float casket_ = 0;             ///< Percent off the chest timer.
    float startBonus_ = 0;         ///< Food at the start of a day.
};

}  // namespace kabbit::game
