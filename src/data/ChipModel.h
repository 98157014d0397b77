#pragma once

#include "data/UnitBaseData.h"

namespace kabbit::data {

/// A kind of resource building. The record's id is its type.
class ChipModel : public UnitBaseData {
public:
    static constexpr int TYPE_FIELD = 0;
    static constexpr int TYPE_TREE = 1;
    static constexpr int TYPE_MINE = 2;

    std::vector<Column> Columns() override;
    void InitSystem() override;
    void NewGame() override { lv_ = 1; }
    void ReadWrite(RecordStream stream) override;

    std::string Name() const override { return name_; }
    std::string Explain() const override { return explain_; }
    float SortValue() const override { return static_cast<float>(id_); }

    /// Amount per cycle, HP and speed at a level, before equipment and the shop's production bonus.
    std::array<float, 3> GetLvValue(int lv) const;
    /// Refreshes `addValue_`, `addHp_` and `addSpeed_` for the current level, with all bonuses.
    void GetLvValue();
    float GetState(int type) const override;

    void Draw(Graphics& g, float x, float y, float scale) const;

    std::string name_;
    int cost_ = 0;
    int type_ = TYPE_FIELD;
    int hp_ = 0;
    int motion_ = 0;
    std::string explain_;

    float addSpeed_ = 0;
    float addHp_ = 0;
    float addValue_ = 0;
    int lv_ = 1;  ///< Its level in the stage part being played.

protected:
    std::string_view AchieveTemplate() const override { return "<0>を<1>個設置"; }

private:
    int CurrentCost() const;
};

}  // namespace kabbit::data
