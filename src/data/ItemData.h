#pragma once

#include "data/BaseData.h"

namespace kabbit::data {

/// A consumable item, and how many of it the player owns.
class ItemData : public BaseData {
public:
    static constexpr int TYPE_STRENGTH = 0;
    static constexpr int TYPE_STAMINA = 1;
    static constexpr int TYPE_AD = 2;
    static constexpr int TYPE_EQUIP_LV = 3;
    static constexpr int TYPE_GACHA_MONEY = 4;
    static constexpr int TYPE_GACHA_RARE = 5;
    static constexpr int TYPE_SHRINE_BOOST = 6;
    static constexpr int TYPE_TAIYAKI_BOOST = 7;
    static constexpr int TYPE_TRAINING_BOOST = 8;

    /// The id of the item of TYPE_EQUIP_LV; -1 until the table is loaded.
    static inline int ID_EQUIP_LV = -1;
    static ItemData& EquipLvup();
    static constexpr int MaxNum() { return 99; }

    std::vector<Column> Columns() override;
    void DataLoadInit() override;
    void InitSystem() override;
    void ReadWriteSystem(RecordStream stream) override;

    std::string Name() const;
    std::string Explain() const;
    int Num() const { return num_; }
    /// Clamps to 0..MaxNum.
    void SetNum(int num);
    bool IsMax() const { return num_ >= MaxNum(); }
    bool IsBoostType() const { return type_ >= TYPE_SHRINE_BOOST && type_ <= TYPE_TRAINING_BOOST; }
    /// The stamina that one piece restores.
    int StaminaValue() const;
    int SaleValue() const { return saleValue_; }

    void Draw(Graphics& g, float x, float y, int anchor, float scale = 1) const;

    std::string name_;
    int adRatio_ = 0;     ///< Weight on the advertisement stamp card.
    int dailyRatio_ = 0;  ///< Weight and count on the daily stamp card.
    int dailyNum_ = 0;
    int type_ = TYPE_STRENGTH;
    int iconU_ = 0;
    int iconV_ = 0;
    int lv_ = 0;
    int saleValue_ = 0;
    int value_ = 0;
    int value2_ = 0;
    int value3_ = 0;
    std::string explain_;

    int num_ = 0;
    int workValue_ = 0;  ///< Scratch for the menus; not saved.
};

}  // namespace kabbit::data
