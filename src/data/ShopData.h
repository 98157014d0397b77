#pragma once

#include "data/BaseData.h"

namespace kabbit::data {

/// A permanent upgrade sold in the shop. The static functions answer what has been bought.
class ShopData : public BaseData {
public:
    static constexpr int GET_FOOD_UP = 0;
    static constexpr int GET_WOOD_UP = 1;
    static constexpr int GET_STONE_UP = 2;
    static constexpr int GET_MONEY_UP = 3;
    static constexpr int MAX_FOOD_UP = 4;
    static constexpr int MAX_WOOD_UP = 5;
    static constexpr int MAX_STONE_UP = 6;
    static constexpr int MAX_MONEY_UP = 7;
    static constexpr int OPEN_DIFFICULT = 8;
    static constexpr int DIFFICULT_UP = 9;
    static constexpr int UNIT_SLOT_UP = 10;
    static constexpr int EQUIP_SLOT_UP = 11;
    static constexpr int UNIT_OPEN = 12;
    static constexpr int OPEN_STRENGTH = 13;
    static constexpr int STRENGTH_UP = 14;
    static constexpr int OPEN_ENHANCE_EQUIP = 15;
    static constexpr int ENHANCE_EQUIP_UP = 16;
    static constexpr int OPEN_UNIT_LINK = 17;
    static constexpr int OPEN_CHIP_LINK = 18;
    static constexpr int OPEN_SHRINE = 19;
    static constexpr int SHRINE_UP = 20;
    static constexpr int OPEN_WORK_SHOP = 21;
    static constexpr int WORK_SHOP_UP = 22;
    static constexpr int HIGH_SPEED = 23;
    static constexpr int STAMINA_UP = 24;
    static constexpr int HP_FIELD_UP = 25;
    static constexpr int HP_TREE_UP = 26;
    static constexpr int HP_MINE = 27;
    static constexpr int DESTRUCT = 28;
    static constexpr int MY_SET = 29;
    static constexpr int SHOP_SALE = 30;
    static constexpr int GACHA_MONEY_UP = 31;
    static constexpr int OPEN_TRAINING_SP = 32;
    static constexpr int UNIT_LINK_UP = 33;
    static constexpr int CHIP_LINK_UP = 34;
    static constexpr int GACHA_LUCK_UP = 35;
    static constexpr int START_BONUS = 36;
    static constexpr int PARAM_ATK_UP = 37;
    static constexpr int PARAM_HP_UP = 38;
    static constexpr int PARAM_SPD_UP = 39;
    static constexpr int PARAM_COST_DOWN = 40;
    static constexpr int PARAM_MONEY_MUL = 41;
    static constexpr int YURANE_GIFT = 42;
    static constexpr int YURANE_GIFT_UP = 43;
    static constexpr int DEFENCE_LONG_RANGE = 44;
    static constexpr int PENETRATION_DOWN = 45;
    static constexpr int BIG_WALLET = 46;
    static constexpr int TERRAIN_ATK_UP = 47;
    static constexpr int OPEN_COLLECTION = 48;
    static constexpr int TRAINING_BOOST = 49;
    static constexpr int OPEN_PICTURE_BOOK = 50;
    static constexpr int SHOP_SALE_UP = 51;
    static constexpr int YURANE_PRAY = 52;
    static constexpr int YURANE_PRAY_UP = 53;
    static constexpr int DAILY_BONUS = 54;
    static constexpr int AD_STAMP_CARD = 55;
    static constexpr int TYPE_COUNT = 56;

    // Unlock conditions: `term_` is [kind, a, b].
    static constexpr int TERM_BUY = 0;        ///< Upgrade a is bought.
    static constexpr int TERM_GACHA = 1;      ///< a fortunes are drawn.
    static constexpr int TERM_CHIP = 2;       ///< Building a was placed b times.
    static constexpr int TERM_UNIT = 3;       ///< Unit a was placed b times.
    static constexpr int TERM_UNIT_LV = 4;    ///< Some unit is trained to level a.
    static constexpr int TERM_EQUIP_NUM = 5;  ///< a pieces of equipment are owned.
    static constexpr int TERM_DIFFICULT = 6;  ///< The total difficulty cleared is a.
    static constexpr int TERM_STAGE = 7;      ///< Stage a is open.
    static constexpr int TERM_BUY_LV = 8;     ///< Upgrade a has level b.

private:
    static std::array<int, TYPE_COUNT> idOfType_;

public:
    // The record ids of the types that have a single record; -1 until the table is loaded.
    static constexpr const int& ID_OPEN_DIFFICULT = idOfType_[OPEN_DIFFICULT];
    static constexpr const int& ID_DIFFICULT_UP = idOfType_[DIFFICULT_UP];
    static constexpr const int& ID_OPEN_STRENGTH = idOfType_[OPEN_STRENGTH];
    static constexpr const int& ID_STRENGTH_UP = idOfType_[STRENGTH_UP];
    static constexpr const int& ID_OPEN_ENHANCE_EQUIP = idOfType_[OPEN_ENHANCE_EQUIP];
    static constexpr const int& ID_ENHANCE_EQUIP_UP = idOfType_[ENHANCE_EQUIP_UP];
    static constexpr const int& ID_OPEN_UNIT_LINK = idOfType_[OPEN_UNIT_LINK];
    static constexpr const int& ID_OPEN_CHIP_LINK = idOfType_[OPEN_CHIP_LINK];
    static constexpr const int& ID_OPEN_SHRINE = idOfType_[OPEN_SHRINE];
    static constexpr const int& ID_SHRINE_UP = idOfType_[SHRINE_UP];
    static constexpr const int& ID_OPEN_WORK_SHOP = idOfType_[OPEN_WORK_SHOP];
    static constexpr const int& ID_WORK_SHOP_UP = idOfType_[WORK_SHOP_UP];
    static constexpr const int& ID_OPEN_HIGH_SPEED = idOfType_[HIGH_SPEED];
    static constexpr const int& ID_STAMINA_UP = idOfType_[STAMINA_UP];
    static constexpr const int& ID_HP_FIELD_UP = idOfType_[HP_FIELD_UP];
    static constexpr const int& ID_HP_TREE_UP = idOfType_[HP_TREE_UP];
    static constexpr const int& ID_HP_MINE_UP = idOfType_[HP_MINE];
    static constexpr const int& ID_DESTRUCT = idOfType_[DESTRUCT];
    static constexpr const int& ID_MY_SET = idOfType_[MY_SET];
    static constexpr const int& ID_SHOP_SALE = idOfType_[SHOP_SALE];
    static constexpr const int& ID_GACHA_UP = idOfType_[GACHA_MONEY_UP];
    static constexpr const int& ID_OPEN_TRAINING_SP = idOfType_[OPEN_TRAINING_SP];
    static constexpr const int& ID_UNIT_LINK_UP = idOfType_[UNIT_LINK_UP];
    static constexpr const int& ID_CHIP_LINK_UP = idOfType_[CHIP_LINK_UP];
    static constexpr const int& ID_GACHA_LUCK_UP = idOfType_[GACHA_LUCK_UP];
    static constexpr const int& ID_START_BONUS = idOfType_[START_BONUS];
    static constexpr const int& ID_YURANE_GIFT = idOfType_[YURANE_GIFT];
    static constexpr const int& ID_YURANE_GIFT_UP = idOfType_[YURANE_GIFT_UP];
    static constexpr const int& ID_DEFENCE_LONG_RANGE = idOfType_[DEFENCE_LONG_RANGE];
    static constexpr const int& ID_PENETRATION_DOWN = idOfType_[PENETRATION_DOWN];
    static constexpr const int& ID_BIG_WALLET = idOfType_[BIG_WALLET];
    static constexpr const int& ID_OPEN_COLLECTION = idOfType_[OPEN_COLLECTION];
    static constexpr const int& ID_TRAINING_BOOST = idOfType_[TRAINING_BOOST];
    static constexpr const int& ID_OPEN_PICTURE_BOOK = idOfType_[OPEN_PICTURE_BOOK];
    static constexpr const int& ID_YURANE_PRAY = idOfType_[YURANE_PRAY];
    static constexpr const int& ID_YURANE_PRAY_UP = idOfType_[YURANE_PRAY_UP];
    static constexpr const int& ID_DAILY_BONUS = idOfType_[DAILY_BONUS];
    static constexpr const int& ID_AD_STAMP_CARD = idOfType_[AD_STAMP_CARD];

    /// The records of each type in id order; empty until BuildTypes.
    static std::vector<std::vector<ShopData*>> Types;
    static void BuildTypes();
    /// Forgets `Types` and the ids, when the table goes away.
    static void ClearRegistry();

    /// The bought level of the record with that id.
    static int Level(int id);
    static bool CheckOpen(int id) { return Level(id) > 0; }
    /// The summed effect of the bought upgrades of a type.
    static int GetTypeValue(int type);
    /// `v` raised by that sum, taken as a percentage.
    static float GetRatioValue(int type, float v);
    /// The user's total for one of the PARAM_ types, figures included.
    static int GetParamValue(int type);
    /// The sum of the highest difficulties cleared, which some goods ask for.
    static int TotalDifficulty();
    static int StrengthMax();
    static int EquipExp();
    static int EnemyAddLvMax();
    static int EnemyAddLvFull();
    static int GachaUpValue() { return GetTypeValue(GACHA_MONEY_UP); }

    static bool OpenStrength() { return CheckOpen(ID_OPEN_STRENGTH); }
    static bool OpenDifficult() { return CheckOpen(ID_OPEN_DIFFICULT); }
    static bool OpenUnitLink() { return CheckOpen(ID_OPEN_UNIT_LINK); }
    static bool OpenChipLink() { return CheckOpen(ID_OPEN_CHIP_LINK); }
    static bool OpenShrine() { return CheckOpen(ID_OPEN_SHRINE); }
    static bool OpenShrineUp() { return CheckOpen(ID_SHRINE_UP); }
    static bool OpenWorkShop() { return CheckOpen(ID_OPEN_WORK_SHOP); }
    static bool OpenWorkShopUp() { return CheckOpen(ID_WORK_SHOP_UP); }
    static bool OpenBlacksmith() { return CheckOpen(ID_OPEN_ENHANCE_EQUIP); }
    static bool OpenHighSpeed() { return CheckOpen(ID_OPEN_HIGH_SPEED); }
    static bool OpenDestruct() { return CheckOpen(ID_DESTRUCT); }
    static bool OpenShopSale() { return CheckOpen(ID_SHOP_SALE); }
    static bool OpenTrainingSp() { return CheckOpen(ID_OPEN_TRAINING_SP); }
    static bool OpenYuraneGift() { return CheckOpen(ID_YURANE_GIFT); }
    static bool OpenPicture() { return CheckOpen(ID_OPEN_PICTURE_BOOK); }
    static bool OpenCollection() { return CheckOpen(ID_OPEN_COLLECTION); }
    static bool OpenYuranePray() { return CheckOpen(ID_YURANE_PRAY); }

    std::vector<Column> Columns() override;
    void DataLoadInit() override;
    void InitSystem() override;
    void ReadWriteSystem(RecordStream stream) override;

    std::string Name() const;
    /// With `isShop`, both describe the next level where the type has a formula for it.
    std::string Explain(bool isShop) const;
    int Value(bool isShop) const;

    bool IsParamUp() const { return type_ >= PARAM_ATK_UP && type_ <= PARAM_MONEY_MUL; }
    int LvMax() const { return static_cast<int>(cost_.size()); }
    bool IsLvMax() const { return lv_ >= LvMax(); }
    bool IsBuy() const { return lv_ > 0; }
    /// The price of the next level; 0 when there is none.
    float Cost() const;

    /// Sets `find_` once the unlock condition holds.
    void CheckOpen();
    /// Whether a total difficulty of `v` allows buying.
    bool CheckTermDifficult(int v) const { return !IsTermDifficult() || v >= term_.at(1); }
    bool IsTermDifficult() const { return !term_.empty() && term_[0] == TERM_DIFFICULT; }
    /// The progress towards a placement condition, in words.
    std::string GetUnitTerm() const;

    void DrawIcon(Graphics& g, float x, float y, int anchor) const;

    std::string name_;
    int type_ = 0;
    int iconU_ = 0;
    int iconV_ = 0;
    std::vector<int> term_;  ///< Empty when on sale from the start.
    int unitId_ = -1;        ///< For UNIT_OPEN.
    std::string explain_;
    std::vector<int> cost_;  ///< Per level.

    int lv_ = 0;

private:
    bool IsTermMet();
    std::string ExplainValues(int v) const;
};

}  // namespace kabbit::data
