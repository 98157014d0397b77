/*
 * Draws the prizes of the fortune. Choice builds one Table per rank from the prize rows, narrows
 * the tables to suit the kind of drawing, then tries the ranks until one is accepted and Award
 * turns its entry into a Get. CanBeWon and Award must agree on which row types can be paid out,
 * since the drawing loop ends only on a prize.
 */
#include "data/Gacha.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "data/Auren.h"
#include "data/EnemyModel.h"
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/GachaRatio.h"
#include "data/ShopData.h"
#include "data/TerrainModel.h"
#include "ext/util/Lib.h"
#include "game/Get.h"
#include "library/ui/Graphics.h"
#include "main/Xls.h"

namespace kabbit::data {
namespace {

/// The least chance that Lib::RandomChoiceF does not round to "never".
constexpr float LEAST_RATIO = 0.0000005f;
constexpr int EQUIP_LEVELS_PER_RANK = 5;

constexpr int RankColor(int r, int g, int b) {
    return Graphics::GetColorOfRGB(r, g, b, 128);
}

/// A row of the table, or a figure that is ready to be handed out.
using Prize = std::variant<const Gacha*, Get>;

/// What can be won at one rank during one drawing.
struct Table {
    explicit Table(int rank) : rare_(rank) {
        const std::vector<float>& byLuck = Xls::GachaRatioList()[rank].ratio_;
        const int luck = ShopData::Level(ShopData::ID_GACHA_LUCK_UP);
        // A luck level beyond the end of the list uses its last ratio.
        ratio_ = byLuck.at(Lib::Clamp(luck, 0, static_cast<int>(byLuck.size()) - 1));
    }

    // Guards the endless loop in Choice: a rank counts only if its ratio can succeed and its list
    // holds a figure or a row that Award can pay out. A new row type needs a change in both
    // places.
    bool CanBeWon() const {
        return ratio_ >= LEAST_RATIO && std::ranges::any_of(list_, [](const Prize& prize) {
                   const auto* row = std::get_if<const Gacha*>(&prize);
                   return !row || ((*row)->type_ >= Gacha::TYPE_ITEM && (*row)->type_ <= Gacha::TYPE_MONEY);
               });
    }

    int rare_;
    std::vector<Prize> list_;
    float ratio_ = 0;
};

/// Equipment that boosts a feature stays out of the drawing until the feature is bought.
bool IsOffered(const EquipData& equip) {
    if (equip.type_ == EquipData::TYPE_CASKET) return ShopData::OpenYuraneGift();
    if (equip.type_ == EquipData::TYPE_TERRAIN) return ShopData::GetTypeValue(ShopData::TERRAIN_ATK_UP) != 0;
    return true;
}

std::vector<Table> MakeTables(std::optional<int> onlyType) {
    int topRank = 0;
    for (const Gacha& row : Xls::GachaList()) topRank = std::max(topRank, row.rank_);
    std::vector<Table> tables;
    // Ranks without rows get a table as well, so that a rank can serve as an index.
    for (int rank = 0; rank <= topRank; ++rank) tables.emplace_back(rank);

    for (const Gacha& row : Xls::GachaList()) {
        if (onlyType && row.type_ != *onlyType) continue;
        if (row.type_ != Gacha::TYPE_EQUIP) {
            tables.at(row.rank_).list_.emplace_back(&row);
        } else if (IsOffered(Xls::EquipDataList()[row.value_.at(0)])) {
            // A piece comes at every rank but the lowest; the rank sets its level.
            for (int rank = 1; rank <= topRank; ++rank) tables[rank].list_.emplace_back(&row);
        }
    }
    return tables;
}

std::vector<Prize> UncollectedFigures() {
    std::vector<Prize> figures;
    const auto gather = [&](const auto& records, int kind, auto isOpen) {
        for (const auto& record : records) {
            if (isOpen(record) && !record.getCollection_) figures.emplace_back(Get::Picture(record.id_, kind));
        }
    };
    const auto inCollection = [](const auto& record) { return record.openCollection_; };
    gather(Xls::EnemyModelList(), Get::PICTURE_ENEMY, inCollection);
    gather(Xls::FighterModelList(), Get::PICTURE_UNIT, [](const FighterModel& unit) { return unit.open_; });
    gather(Xls::TerrainModelList(), Get::PICTURE_TERRAIN, inCollection);
    gather(Xls::AurenList(), Get::PICTURE_AUREN, [](const Auren&) { return ShopData::OpenYuranePray(); });
    return figures;
}

// Gives nothing for a row type without a case here; Choice then goes on to the next rank.
std::optional<Get> Award(const Prize& prize, int rank) {
    if (const Get* figure = std::get_if<Get>(&prize)) return *figure;
    const Gacha& row = *std::get<const Gacha*>(prize);
    switch (row.type_) {
    case Gacha::TYPE_MONEY: {
        // Rounding down to tens comes before the bonus: a roll of 137 becomes 130, and a bonus of
        // 20 percent makes it 156.
        const int money = Lib::GetRand(row.value_.at(0), row.value_.at(1)) / 10 * 10;
        return Get::Money(money + money * ShopData::GachaUpValue() / 100);
    }
    case Gacha::TYPE_EQUIP:
        // Each rank starts five levels above the one before: rank 1 at 0, rank 3 at 10. Rank 0
        // would give negative levels, which is why MakeTables leaves equipment out of it.
        return Get::Equip(row.value_.at(0),
                          Lib::GetRand(0, EQUIP_LEVELS_PER_RANK) + EQUIP_LEVELS_PER_RANK * (rank - 1));
    case Gacha::TYPE_ITEM: return Get::Item(row.value_.at(0), 1);
    default: return std::nullopt;
    }
}

}  // namespace

const std::array<int, 5> Gacha::RARE_COLOR = {RankColor(224, 224, 224), RankColor(84, 255, 255), RankColor(28, 255, 28),
                                              RankColor(255, 28, 28), RankColor(255, 206, 16)};

Get Gacha::Choice(bool unitLvupEnd, bool moneyOnly, bool daikichi) {
    std::optional<int> onlyType;
    // The end of a training takes precedence if both flags are set.
    if (unitLvupEnd || moneyOnly) onlyType = unitLvupEnd ? TYPE_ITEM : TYPE_MONEY;
    std::vector<Table> tables = MakeTables(onlyType);

    // Missing figures take the top rank's place, even in a drawing for money.
    if (!unitLvupEnd && ShopData::OpenCollection()) {
        std::vector<Prize> figures = UncollectedFigures();
        if (!figures.empty()) tables.back().list_ = std::move(figures);
    }
    if (daikichi) {
        // Emptied rather than removed, so that indices still match ranks; the loop below skips
        // empty lists.
        for (std::size_t rank = 0; rank + 1 < tables.size(); ++rank) tables[rank].list_.clear();
    }
    if (std::ranges::none_of(tables, &Table::CanBeWon)) throw std::runtime_error("the fortune tables hold no prize");

    for (;;) {
        // The ratios are separate acceptance tests, not shares of a whole, so they need not add up
        // to 1. If every rank fails, another pass begins.
        for (const int rank : Lib::GetRandTable(static_cast<int>(tables.size()))) {
            const Table& table = tables[rank];
            if (table.list_.empty() || !Lib::RandomChoiceF(table.ratio_)) continue;
            if (std::optional<Get> prize = Award(Lib::Random(table.list_), rank)) {
                // Equipment rows sit in several tables, so the rank comes from the table drawn,
                // not from the row.
                prize->rare_ = table.rare_;
                return *prize;
            }
        }
    }
}

std::vector<Column> Gacha::Columns() {
    return {
        {"rank_", &rank_},
        {"type_", &type_},
        {"value_", &value_},
    };
}

}  // namespace kabbit::data
