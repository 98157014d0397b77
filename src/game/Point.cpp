/*
 * Keeps a resource's amount between zero and a capacity worked out afresh from its level and the
 * shop upgrades on each change.
 */
#include "game/Point.h"

#include <array>

#include "data/ShopData.h"
#include "ext/ui/TLText.h"
#include "ext/util/LibMath.h"
#include "main/Xls.h"

namespace kabbit::game {

std::string Point::Names(int type) {
    constexpr std::array NAMES = {"ご飯", "木材", "鉱石", "お金"};
    // The texts follow the order of Type, and at() throws for a type outside it.
    return TLText(NAMES.at(type));
}

std::string Point::Explain(int type) {
    constexpr std::array TEXTS = {"ご飯の最大量を増加", "木材の最大量を増加", "鉱石の最大量を増加",
                                  "お金の最大量を増加"};
    return TLText(TEXTS.at(type));
}

void Point::SetValue(float value) {
    value_ = Lib::Clamp(value, 0, ValueMax());
}

float Point::ValueMax() const {
    switch (type_) {
    // Before the shop's share, level 3 gives food 2 * 3 + 8 = 14, and wood or stone 30.
    case FOOD: return ShopData::GetRatioValue(ShopData::MAX_FOOD_UP, 2 * lv_ + 8);
    case WOOD: return ShopData::GetRatioValue(ShopData::MAX_WOOD_UP, 10 * lv_);
    case STONE: return ShopData::GetRatioValue(ShopData::MAX_STONE_UP, 10 * lv_);
    default:
        const int walletPercent = Xls::ShopDataList()[ShopData::ID_BIG_WALLET].Value(false);
        // The wallet's percentage comes on top of the upgrade: 500 at 150 percent makes 750.
        return ShopData::GetRatioValue(ShopData::MAX_MONEY_UP, 250 * lv_ + 250) * walletPercent / 100;
    }
}

}  // namespace kabbit::game
