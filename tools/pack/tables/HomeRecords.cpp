/*
 * Checks the source rows of the shop, items, equipment and prizes and writes them as records. The
 * Write functions handle one row each: a RecordWriter turns cells into numbers or ids through
 * Domains, and Require then tests combinations that a single Domain can't see. The Check functions
 * look at a whole table, for rules on counts and totals.
 */
#include <algorithm>
#include <array>

#include "pack/tables/Records.h"

namespace kabbit::pack {
namespace {

// Kinds numbers a word by its place in the list, so a new or moved word shifts the numbers of
// those after it. CheckShop also wants at least one row for each word.
constexpr std::string_view SHOP_TYPES =
    "GET_FOOD_UP GET_WOOD_UP GET_STONE_UP GET_MONEY_UP MAX_FOOD_UP MAX_WOOD_UP MAX_STONE_UP MAX_MONEY_UP "
    "OPEN_DIFFICULT DIFFICULT_UP UNIT_SLOT_UP EQUIP_SLOT_UP UNIT_OPEN OPEN_STRENGTH STRENGTH_UP OPEN_ENHANCE_EQUIP "
    "ENHANCE_EQUIP_UP OPEN_UNIT_LINK OPEN_CHIP_LINK OPEN_SHRINE SHRINE_UP OPEN_WORK_SHOP WORK_SHOP_UP HIGH_SPEED "
    "STAMINA_UP HP_FIELD_UP HP_TREE_UP HP_MINE DESTRUCT MY_SET SHOP_SALE GACHA_MONEY_UP OPEN_TRAINING_SP UNIT_LINK_UP "
    "CHIP_LINK_UP GACHA_LUCK_UP START_BONUS PARAM_ATK_UP PARAM_HP_UP PARAM_SPD_UP PARAM_COST_DOWN PARAM_MONEY_MUL "
    "YURANE_GIFT YURANE_GIFT_UP DEFENCE_LONG_RANGE PENETRATION_DOWN BIG_WALLET TERRAIN_ATK_UP OPEN_COLLECTION "
    "TRAINING_BOOST OPEN_PICTURE_BOOK SHOP_SALE_UP YURANE_PRAY YURANE_PRAY_UP DAILY_BONUS AD_STAMP_CARD";
constexpr std::string_view ITEM_TYPES =
    "STRENGTH STAMINA AD EQUIP_LV GACHA_MONEY GACHA_RARE SHRINE_BOOST TAIYAKI_BOOST TRAINING_BOOST";
constexpr std::string_view EQUIP_TYPES = "MAGIC UNIT CHIP TERRAIN MAGIC_SPEED CLRITICAL ABSORB CASKET START_BONUS";

constexpr int MAX_PRICE = 100000;
constexpr int DECK_SLOTS = 10;
constexpr int TOP_RANK = 4;
constexpr int STAMPS_PER_CARD = 10;

/// The game adds up the rows of these types; of every other type it knows one row.
bool MayRepeat(const std::string& type) {
    return type.starts_with("GET_") || type.starts_with("MAX_") || type.starts_with("PARAM_") ||
           type.ends_with("_SLOT_UP") || type == "UNIT_OPEN" || type == "TERRAIN_ATK_UP" || type == "SHOP_SALE_UP";
}

// Goods that are bought once: WriteShopGood allows them a single cost.
bool IsUnlock(const std::string& type) {
    return type.starts_with("OPEN_") || type == "UNIT_OPEN" || type == "DAILY_BONUS" || type == "AD_STAMP_CARD";
}

// Each entry of a cost list is one level, and rows of the same type add up: rows with 3 and 4
// costs give 7 levels.
int Levels(const TableSource& shop, std::string_view type) {
    size_t levels = 0;
    for (const SourceRow& row : shop.rows) levels += row.Cell("type") == type ? row.List("cost").size() : 0;
    return static_cast<int>(levels);
}

// The size of the result is also the number of values that must follow the kind. Kinds not named
// here, such as GACHA or UNIT_LV, take one number from 1 up.
std::vector<Domain> TermArguments(const RecordWriter& r, const std::string& kind) {
    if (kind == "BUY") return {Keys(r.Table("shopdata"))};
    if (kind == "BUY_LV") return {Keys(r.Table("shopdata")), Between(1)};
    if (kind == "CHIP") return {Keys(r.Table("chipmodel")), Between(1)};
    if (kind == "UNIT") return {Keys(r.Table("fightermodel")), Between(1)};
    if (kind == "STAGE") return {Keys(r.Table("stagedata"))};
    return {Between(1)};
}

void WriteTerm(RecordWriter& r) {
    // A good without a term has an empty kind, which UNIT_OPEN refuses and other types accept.
    const std::vector<std::string> words = r.TakeList("term");
    const std::string kind = words.empty() ? "" : words[0];
    r.Require(r.Row().Cell("type") != "UNIT_OPEN" || kind == "CHIP" || kind == "UNIT", "units open by CHIP or UNIT");

    std::vector<int> term;
    if (!words.empty()) {
        // Kinds runs first and refuses an unknown word, which TermArguments would take for a kind
        // with one number. Values a kind doesn't use stay 0: a STAGE term becomes 7, the stage's
        // id and 0.
        term = {Kinds("BUY GACHA CHIP UNIT UNIT_LV EQUIP_NUM DIFFICULT STAGE BUY_LV")(kind, r.Row().where), 0, 0};
        const std::vector<Domain> arguments = TermArguments(r, kind);
        // Has to come before the loop, which indexes both lists by the number of words.
        r.Require(words.size() == arguments.size() + 1, "wrong number of values for " + kind);
        for (size_t i = 1; i < words.size(); ++i) term[i] = arguments[i - 1](words[i], r.Row().where);
    }
    r.Put("term", term);
}

// A blank cell and a "0" both count as not set: 12 rows with 3 blanks and one "0" give 8.
int CountWith(const TableSource& table, const std::string& column) {
    return static_cast<int>(table.rows.size()) - table.Count(column, "") - table.Count(column, "0");
}

}  // namespace

void WriteShopGood(RecordWriter& r) {
    const std::string type = r.Row().Cell("type");
    r.Text("name");
    r.Text("explain");
    r.Int("type", Kinds(SHOP_TYPES));
    r.Icon("com", "SHOP_ICON", r.Take("icon"));
    WriteTerm(r);
    // A blank cell gives -1, which only UNIT_OPEN refuses.
    r.Require(r.Int("unitId", Keys(r.Table("fightermodel")), -1) >= 0 || type != "UNIT_OPEN", "unitId is missing");
    const size_t levels = r.Ints("cost", Between(1, MAX_PRICE)).size();
    r.Require(levels >= 1 && levels <= (IsUnlock(type) ? 1 : 10), "an unlock has one level, an upgrade up to ten");
}

void CheckShop(const TableSource& table) {
    for (const std::string& type : SplitWords(SHOP_TYPES)) {
        const int rows = table.Count("type", type);
        // No type may be missing, not even one that may repeat.
        table.Require(rows == 1 || (rows > 1 && MayRepeat(type)), std::to_string(rows) + " rows of type " + type);
    }
    table.Require(Levels(table, "DIFFICULT_UP") == 9, "the screens count on ten difficulties: DIFFICULT_UP needs 9");
    table.Require(Levels(table, "STRENGTH_UP") == 10, "STRENGTH_UP needs 10 levels to reach level 99");
    table.Require(Levels(table, "YURANE_PRAY_UP") == 5, "YURANE_PRAY_UP needs 5 levels");
    // The slots on sale are part of the ten, so the deck starts with what they leave: at most 5
    // levels of unit slots can be sold, and at most 9 for equipment.
    table.Require(DECK_SLOTS - Levels(table, "UNIT_SLOT_UP") >= 5,
                  "the first deck holds three buildings and two units");
    table.Require(DECK_SLOTS - Levels(table, "EQUIP_SLOT_UP") >= 1, "the first deck holds one piece of equipment");
}

void WriteItem(RecordWriter& r) {
    const std::string type = r.Row().Cell("type");
    r.Text("name");
    r.Text("explain");
    r.Int("type", Kinds(ITEM_TYPES));
    r.Icon("com", "ITEM_ICON", r.Take("icon"));
    r.Int("lv", Between(0));
    r.Int("saleValue", Between(1, 5000));
    r.Int("adRatio", Between(0, 100), 0);
    r.Int("dailyRatio", Between(0, 100), 0);
    r.Int("dailyNum", Between(1, 3), 1);

    const int value = r.Int("value", Between(1));
    // The default of 0 lies outside the range, so a 0 here means a blank cell. Only the GACHA_
    // types have to fill it in.
    r.Require(r.Int("value2", Between(1, 10), 0) > 0 || !type.starts_with("GACHA_"), "a slip draws 1 to 10 fortunes");
    constexpr std::array BONUS_PERCENT = {100, 125, 150, 200, 300};
    const int bonus = r.Int("value3", Between(1, 4), 0);
    // Testing bonus first keeps the 100 at index 0 from passing as a bonus. A value3 of 2 needs a
    // value of 150.
    r.Require(type != "GACHA_MONEY" || (bonus > 0 && value == BONUS_PERCENT[bonus]),
              "value3 of 1 to 4 goes with a value of 125, 150, 200 or 300");
}

void CheckItems(const TableSource& table) {
    table.Require(table.Count("type", "EQUIP_LV") == 1, "exactly one item must be of type EQUIP_LV");
    table.Require(table.Count("type", "AD") >= 2, "stage-clear mail needs two items of type AD");
    table.Require(table.Count("type", "STRENGTH") <= 4, "the training room shows at most four training items");
    table.Require(CountWith(table, "adRatio") >= STAMPS_PER_CARD && CountWith(table, "dailyRatio") >= STAMPS_PER_CARD,
                  "each stamp card needs ten different items");
}

void WriteEquip(RecordWriter& r) {
    const std::string type = r.Row().Cell("type");
    r.Require(r.Text("name").find("<0>") != std::string::npos, "the name needs <0> for what the piece affects");
    r.Text("explain");
    r.Int("type", Kinds(EQUIP_TYPES));
    // The type decides what subType refers to: a row of magicdata, a unit's figure or a material.
    // For types other than MAGIC a blank cell becomes 0, the first word of the list.
    if (type == "MAGIC") {
        r.Int("subType", Keys(r.Table("magicdata")));
    } else {
        r.Int("subType", Kinds(type == "UNIT" ? "ATK HP SPD COST" : "FIELD TREE MINE MONEY"), 0);
    }
    r.Icon("com", "FURNITURE_ICON", r.Take("icon"));
    r.Require(r.Floats("floatValue").size() == 2, "floatValue takes two values");
}

void WritePrize(RecordWriter& r) {
    const std::string type = r.Row().Cell("type");
    r.Int("rank", Between(0, TOP_RANK));
    r.Int("type", Kinds("ITEM EQUIP MONEY"));
    if (type == "MONEY") {
        const std::vector<int> range = r.Ints("value", Between(10));
        // The size is tested first, so that both ends exist when they are compared.
        r.Require(range.size() == 2 && range[0] <= range[1], "money takes its least and its greatest amount");
    } else {
        const TableSource& prizes = r.Table(type == "ITEM" ? "itemdata" : "equipdata");
        r.Require(r.Ints("value", Keys(prizes)).size() == 1, "a row gives one prize");
    }
    r.Require(r.Table("gacharatio").rows.size() > TOP_RANK, "gacharatio needs a row for every rank");
}

// A drawing tries again until it finds a prize, so each kind of drawing must have one.
void CheckPrizes(const TableSource& table) {
    const auto isTopMoney = [](const SourceRow& row) {
        // Compares the text of the cell, so the rank has to be written as "4".
        return row.Cell("type") == "MONEY" && row.Cell("rank") == std::to_string(TOP_RANK);
    };
    table.Require(std::ranges::any_of(table.rows, isTopMoney), "the top rank needs a money prize");
    table.Require(table.Count("type", "ITEM") > 0, "training needs an item to bring home");
}

void WritePrizeRatio(RecordWriter& r) {
    r.Require(!r.Floats("ratio").empty(), "ratio needs a value");
}

}  // namespace kabbit::pack
