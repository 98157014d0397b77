#pragma once

#include "data/BaseData.h"

namespace kabbit::data {

/// An ability that a unit can learn. The record's id is its kind.
class Ability : public BaseData {
public:
    static constexpr int COST_DOWN = 0;
    static constexpr int ATK_UP = 1;
    static constexpr int HP_UP = 2;
    static constexpr int SPD_UP = 3;
    static constexpr int AREA_ATTACK = 4;
    static constexpr int THROUGH_DISABLE = 5;
    static constexpr int THROUGH_ATK = 6;
    static constexpr int ATK_UPGRADE = 7;
    static constexpr int MONEY_ADD_MUL = 8;
    static constexpr int EXPLOSION = 9;
    static constexpr int RANGE = 10;
    static constexpr int DELAY = 11;
    static constexpr int STAN = 12;
    static constexpr int HEAL_STATE = 13;
    static constexpr int DAMAGE_HALF = 14;
    static constexpr int EXPLOSION_UP = 15;
    static constexpr int MAGIC_CHARGE = 16;
    static constexpr int STAN_PLUS = 17;
    static constexpr int STAN_PLUS_2 = 18;
    static constexpr int HEAL = 19;
    static constexpr int RICE_PRODUCT = 20;
    static constexpr int REPAIR = 21;
    static constexpr int FIXING = 22;
    static constexpr int ENCHANT_FLAME = 23;

    /// The unit level at which abilities open.
    static constexpr int OPEN_LV = 20;

    std::vector<Column> Columns() override;

    void DrawIcon(Graphics& g, float x, float y, int anchor) const;

    int type_ = 0;
    std::string name_;
    int iconU_ = 0;
    int iconV_ = 0;
    int cost_ = 0;
    float value_ = 0;  ///< The effect of one opened slot.
};

}  // namespace kabbit::data
