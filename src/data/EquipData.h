#pragma once

#include "data/BaseData.h"

namespace kabbit::data {

/// A kind of equipment piece.
class EquipData : public BaseData {
public:
    static constexpr int TYPE_MAGIC = 0;
    static constexpr int TYPE_UNIT = 1;
    static constexpr int TYPE_CHIP = 2;
    static constexpr int TYPE_TERRAIN = 3;
    static constexpr int TYPE_MAGIC_SPEED = 4;
    static constexpr int TYPE_CLRITICAL = 5;
    static constexpr int TYPE_ABSORB = 6;
    static constexpr int TYPE_CASKET = 7;
    static constexpr int TYPE_START_BONUS = 8;

    // The sub-types of TYPE_UNIT.
    static constexpr int UNIT_ATK = 0;
    static constexpr int UNIT_HP = 1;
    static constexpr int UNIT_SPD = 2;
    static constexpr int UNIT_COST = 3;

    // The sub-types of TYPE_CHIP.
    static constexpr int CHIP_FIELD = 0;
    static constexpr int CHIP_TREE = 1;
    static constexpr int CHIP_MINE = 2;
    static constexpr int CHIP_MONEY = 3;

    std::vector<Column> Columns() override;

    bool IsMagic() const { return type_ == TYPE_MAGIC; }
    /// The magic it casts; null for the other types.
    MagicData* Magic() const;
    std::string Name() const;

    void Draw(Graphics& g, float x, float y, int anchor, float scale = 1) const;

    std::string name_;  ///< <0> stands for what it affects.
    int type_ = TYPE_MAGIC;
    int subType_ = 0;  ///< For TYPE_MAGIC, the magic's id.
    int iconU_ = 0;
    int iconV_ = 0;
    std::vector<float> floatValue_;  ///< The effect at level 1 and at level 50.
    std::string explain_;

private:
    std::string Subject() const;
};

}  // namespace kabbit::data
