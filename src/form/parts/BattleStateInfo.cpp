/*
 * Turns the player's upgrades into rows of ready-made text. The first row is the total difficulty;
 * the others each belong to an upgrade type and get their icon through UpgradeRow. The figures
 * come from three places: the value bought, the limit of a Point, and the user's unit ratios.
 * Signs, units and decimal places are settled here, so a row needs no further formatting.
 */
#include "form/parts/BattleStateInfo.h"

#include "data/ShopData.h"
#include "data/UnitBaseData.h"
#include "ext/util/LibString.h"
#include "form/parts/Current.h"
#include "game/Point.h"
#include "game/UserData.h"
#include "library/util/NumberText.h"

namespace kabbit::form {
namespace {

// The first upgrade of the type lends the row its icon, and -1 stands for a type without upgrades.
// An unknown type makes at() throw.
BattleStateInfo UpgradeRow(int shopType, std::string title, std::string value) {
    const std::vector<ShopData*>& upgrades = ShopData::Types.at(shopType);
    return {BattleStateInfo::TYPE_SHOP, upgrades.empty() ? -1 : upgrades.front()->id_, std::move(title),
            std::move(value)};
}

std::string Raise(int percent) {
    return "+" + ToText(percent) + "%";
}

}  // namespace

std::vector<BattleStateInfo> BattleStateInfo::List() {
    // This row keeps the default type and id, and so has no upgrade icon.
    std::vector<BattleStateInfo> rows{{.title_ = "合計難易度", .value_ = ToText(ShopData::TotalDifficulty())}};
    const auto add = [&rows](int shopType, std::string title, std::string value) {
        rows.push_back(UpgradeRow(shopType, std::move(title), std::move(value)));
    };
    const auto bought = ShopData::GetTypeValue;

    for (int point = 0; point < Point::MAX; ++point) {
        // Relies on the upgrade types standing in the same order as the points, without gaps:
        // point 2 is GET_FOOD_UP + 2. The same holds for MAX_FOOD_UP below.
        const int type = ShopData::GET_FOOD_UP + point;
        add(type, Lib::Replace("<0>取得", Point::Names(point)), Raise(bought(type)));
    }
    for (int point = 0; point < Point::MAX; ++point) {
        add(ShopData::MAX_FOOD_UP + point, Lib::Replace("<0>最大量", Point::Names(point)),
            Lib::DecimalText(Point(point).ValueMax()));
    }
    add(ShopData::START_BONUS, "スタートボーナス", "+" + ToText(bought(ShopData::START_BONUS)));

    // Bound by position, so reordering the members of unitRatio_ would put figures in the wrong
    // rows without an error.
    const auto [attack, hp, speed, cost, money] = User().unitRatio_;
    const auto& names = UnitBaseData::STATE_LIST;
    add(ShopData::PARAM_ATK_UP, names[UnitBaseData::STATE_ATTACK], Raise(attack));
    add(ShopData::PARAM_HP_UP, names[UnitBaseData::STATE_HP], Raise(hp));
    add(ShopData::PARAM_SPD_UP, names[UnitBaseData::STATE_SPEED], Raise(speed));
    add(ShopData::PARAM_COST_DOWN, names[UnitBaseData::STATE_COST], "-" + ToText(cost) + "%");
    // Kept in hundredths: 150 is formatted as 1.5.
    add(ShopData::PARAM_MONEY_MUL, "お金倍率", "+" + Lib::DecimalText(money / 100.0f));

    // Kept in tenths of a percent: 125 gives 12 and 5, which reads 12.5%.
    const int tenths = bought(ShopData::DEFENCE_LONG_RANGE);
    add(ShopData::TERRAIN_ATK_UP, "地形攻撃", Raise(bought(ShopData::TERRAIN_ATK_UP)));
    add(ShopData::DEFENCE_LONG_RANGE, "遠距離軽減", ToText(tenths / 10) + "." + ToText(tenths % 10) + "%");
    add(ShopData::PENETRATION_DOWN, "貫通減衰", ToText(bought(ShopData::PENETRATION_DOWN)));
    return rows;
}

}  // namespace kabbit::form
