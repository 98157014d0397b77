/*
 * Ranks shop goods and owned equipment by fixed scores and picks the best of each. For the shop, a
 * weight per type of goods is divided by the price, and the highest ratio wins. For equipment, a
 * score from kind and level sorts the pieces, which are then taken greedily within limits. Both
 * picks read the current player and game tables and only report a choice; neither buys nor equips.
 */
#include "playtest/campaign/Wishes.h"

#include <algorithm>

#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "form/parts/ShopGoods.h"
#include "game/MenuItem.h"
#include "game/Point.h"
#include "game/UserData.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "playtest/campaign/Roster.h"

namespace kabbit::playtest::Wishes {
namespace {

constexpr int MOST_SCROLLS = 2;

// One unit at its base level maximum is enough; the others may still have room to train.
bool IsTrainingCapped() {
    const auto& units = Xls::FighterModelList();
    return std::any_of(units.begin(), units.end(), [](const FighterModel& unit) { return unit.IsBaseLvMax(); });
}

/// How much dearer than a small upgrade the goods may be and still be bought first; 0 for never.
float Appeal(const ShopData& goods) {
    switch (goods.type_) {
    case ShopData::HIGH_SPEED:
    case ShopData::OPEN_STRENGTH:
    case ShopData::OPEN_UNIT_LINK:
    case ShopData::OPEN_CHIP_LINK:
    case ShopData::YURANE_PRAY: return 5;
    // The highest weight here, but only once a unit has hit its cap; until then the zero keeps it
    // from being picked.
    case ShopData::STRENGTH_UP: return IsTrainingCapped() ? 8 : 0;
    case ShopData::UNIT_OPEN: return Roster::IsPromising(Xls::FighterModelList()[goods.unitId_]) ? 5 : 0;
    case ShopData::UNIT_LINK_UP:
    case ShopData::CHIP_LINK_UP:
    case ShopData::UNIT_SLOT_UP:
    case ShopData::EQUIP_SLOT_UP:
    case ShopData::OPEN_TRAINING_SP:
    case ShopData::YURANE_GIFT: return 3;
    case ShopData::MAX_MONEY_UP:
    case ShopData::BIG_WALLET:
    case ShopData::GET_MONEY_UP:
    case ShopData::TRAINING_BOOST:
    case ShopData::DAILY_BONUS: return 2;
    case ShopData::START_BONUS:
    case ShopData::GET_FOOD_UP:
    case ShopData::MAX_FOOD_UP:
    case ShopData::PARAM_ATK_UP:
    case ShopData::PARAM_HP_UP:
    case ShopData::PARAM_SPD_UP:
    case ShopData::PARAM_COST_DOWN:
    case ShopData::DEFENCE_LONG_RANGE: return 1;
    case ShopData::MAX_WOOD_UP:
    case ShopData::MAX_STONE_UP:
    case ShopData::PARAM_MONEY_MUL:
    case ShopData::TERRAIN_ATK_UP:
    case ShopData::STAMINA_UP:
    case ShopData::YURANE_PRAY_UP:
    case ShopData::GACHA_LUCK_UP: return 0.5f;
    default: return 0;
    }
}

// The offsets make tiers that level can still cross: a level 3 scroll scores 63, a level 12 unit
// piece 62, a level 14 one 64. Zero means never carry.
float Usefulness(const Equip& piece) {
    const auto level = static_cast<float>(piece.lvo_.lv_);
    const EquipData& model = piece.Model();
    if (const MagicData* magic = piece.MagicModel()) {
        // A scroll helps at any level.
        return magic->type_ == MagicData::TYPE_SUM_ENEMY || magic->type_ == MagicData::TYPE_GOLD ? 0 : 60 + level;
    }
    const bool feeds = model.type_ == EquipData::TYPE_CHIP && model.subType_ == Point::FOOD;
    return model.type_ == EquipData::TYPE_UNIT || feeds ? 50 + level : level;
}

}  // namespace

const ShopData* NextPurchase() {
    const int difficulty = ShopData::TotalDifficulty();
    const ShopData* best = nullptr;
    float bestBargain = 0;
    for (const ShopData& goods : Xls::ShopDataList()) {
        if (!goods.find_ || goods.IsLvMax() || !goods.CheckTermDifficult(difficulty)) continue;
        // Weight 5 at cost 1000 gives 0.005 and beats weight 1 at cost 300, about 0.0033. The
        // strict comparison drops zero weights and lets the earlier entry win a tie.
        if (const float bargain = Appeal(goods) / goods.Cost(); bargain > bestBargain) {
            best = &goods;
            bestBargain = bargain;
        }
    }
    return best;
}

std::vector<UnitObj> Equipment() {
    // A copy of the list, so sorting leaves the player's own order alone; the pieces themselves
    // are shared.
    std::vector<std::shared_ptr<Equip>> pieces = AppData::GetInstance().user_->equips_;
    // Best first, so the first piece met of a model is its best; equal scores keep their order in
    // the box.
    std::ranges::stable_sort(pieces, std::greater(), [](const auto& piece) { return Usefulness(*piece); });
    std::vector<UnitObj> chosen;
    for (const auto& piece : pieces) {
        const auto sameKind = [&](const UnitObj& other) { return other.AsEquip()->modelId_ == piece->modelId_; };
        if (std::ssize(chosen) == MenuItem::EquipMax()) break;
        if (Usefulness(*piece) == 0 || std::ranges::any_of(chosen, sameKind)) continue;
        // Further scrolls are skipped rather than ending the loop, so lower-scored gear can still
        // fill the slots.
        if (piece->MagicModel() && std::ranges::count_if(chosen, &UnitObj::IsMagic) == MOST_SCROLLS) continue;
        chosen.emplace_back(piece);
    }
    return chosen;
}

}  // namespace kabbit::playtest::Wishes
