#pragma once

#include "data/UnitBaseData.h"

namespace kabbit::data {

/// A magic that a piece of equipment casts on the field.
class MagicData : public UnitBaseData {
public:
    static constexpr int TYPE_HEAL = 0;
    static constexpr int TYPE_ENERGY = 1;
    static constexpr int TYPE_POISON = 2;
    static constexpr int TYPE_GRAVITY = 3;
    static constexpr int TYPE_FREEZE = 4;
    static constexpr int TYPE_SUM_KABBIT = 5;
    static constexpr int TYPE_SUM_ENEMY = 6;
    static constexpr int TYPE_SUM_BUILD = 7;
    static constexpr int TYPE_WIND = 8;
    static constexpr int TYPE_GOLD = 9;

    /// The words for the charging speed, slowest first.
    static const std::array<TLText, 5> SpeedText;

    std::vector<Column> Columns() override;

    std::string Name() const override { return name_; }
    std::string Explain() const override;
    std::string SpeedExplain() const;
    float SortValue() const override;
    float GetState(int) const override { return 0; }

    /// Whether it works on the enemies, or on the player's side.
    bool IsEnemy() const;
    bool IsPlayer() const;

    void Draw(Graphics& g, float x, float y, int anchor, float scale = 1) const;

    std::string name_;
    int type_ = TYPE_HEAL;
    int iconU_ = 0;
    int iconV_ = 0;
    int seId_ = 0;
    int motionId_ = 0;
    int color_ = 0;  ///< ARGB.
    int effectLength_ = 0;
    int effectSec_ = 0;
    int moveMul_ = 0;  ///< A full charge takes 198 times this in ticks.
    std::string explain_;

protected:
    std::string_view AchieveTemplate() const override { return "<0>を<1>回使用"; }
};

}  // namespace kabbit::data
