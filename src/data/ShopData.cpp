/*
 * Keeps the shop's upgrades: their levels, when they come on show, what they cost and what they
 * are worth. Loading fills `idOfType_` through DataLoadInit, and BuildTypes groups the records by
 * type so that GetTypeValue can add up the bought ones. CheckOpen reveals a record once its
 * `term_` is met, and Value turns a level into the figure that both the game and the explanations
 * use.
 */
#include "data/ShopData.h"

#include <algorithm>

#include "data/ChipModel.h"
#include "data/FighterModel.h"
#include "data/StageData.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "ext/util/LibStreamChecks.h"
#include "ext/util/LibString.h"
#include "game/Point.h"
#include "game/UserData.h"
#include "library/graph/Graph.h"
#include "library/util/Language.h"
#include "library/util/StringUtil.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::data {
namespace {

constexpr int LEVELS_PER_STRENGTH = 9;
/// An upgrade that asks for a total difficulty shows up this many points before it can be bought.
constexpr int DIFFICULT_PREVIEW = 50;

// -1 marks a type that has no record; 0 would be a valid id.
constexpr auto NoIds() {
    std::array<int, ShopData::TYPE_COUNT> ids{};
    ids.fill(-1);
    return ids;
}

int LevelsOnSale(int id) {
    const ShopData* record = Xls::ShopDataList().Find(id);
    return record ? record->LvMax() : 0;
}

int HighestUnitLv() {
    int highest = 0;
    for (const FighterModel& unit : Xls::FighterModelList()) {
        if (unit.open_) highest = std::max(highest, unit.baseLv_);
    }
    return highest;
}

/// The building or unit whose placements a condition counts; null for the other conditions.
const UnitBaseData* PlacedModel(const std::vector<int>& term) {
    if (term.empty()) return nullptr;
    if (term[0] == ShopData::TERM_CHIP) return &Xls::ChipModelList()[term.at(1)];
    if (term[0] == ShopData::TERM_UNIT) return &Xls::FighterModelList()[term.at(1)];
    return nullptr;
}

// The remainder is not padded, so it must be 0 or have as many digits as the scale has zeros.
// BIG_WALLET moves in steps of 25, so 125 over 100 gives "1.25".
std::string Decimal(int value, int scale) {
    return std::to_string(value / scale) + "." + std::to_string(value % scale);
}

}  // namespace

std::array<int, ShopData::TYPE_COUNT> ShopData::idOfType_ = NoIds();
std::vector<std::vector<ShopData*>> ShopData::Types;

// The lists hold plain pointers into the shop table, so they must be rebuilt after its records are
// replaced, and ClearRegistry must drop them before the records go away.
void ShopData::BuildTypes() {
    Types.clear();
    for (ShopData& record : Xls::ShopDataList()) {
        if (record.type_ >= std::ssize(Types)) Types.resize(record.type_ + 1);
        Types.at(record.type_).push_back(&record);
    }
}

void ShopData::ClearRegistry() {
    Types.clear();
    idOfType_ = NoIds();
}

// An id without a record counts as level 0, the same as an upgrade not yet bought.
int ShopData::Level(int id) {
    const ShopData* record = Xls::ShopDataList().Find(id);
    return record ? record->lv_ : 0;
}

// Several records may share a type, and their values add up. Unknown types and types with nothing
// bought give 0.
int ShopData::GetTypeValue(int type) {
    if (!Lib::CheckLength(Types, type)) return 0;
    int sum = 0;
    for (const ShopData* record : Types[type]) {
        if (record->IsBuy()) sum += record->Value(false);
    }
    return sum;
}

float ShopData::GetRatioValue(int type, float v) {
    const int percent = GetTypeValue(type);
    // With 20 percent, a value of 50 becomes 60. A sum of zero or less leaves the value as it is.
    return percent <= 0 ? v : v + static_cast<float>(percent) * v / 100;
}

int ShopData::GetParamValue(int type) {
    // Keeps the index within the parameter types, as `unitRatio_` is counted from PARAM_ATK_UP.
    if (type < PARAM_ATK_UP || type > PARAM_MONEY_MUL) return 0;
    return AppData::GetInstance().user_->unitRatio_[type - PARAM_ATK_UP];
}

int ShopData::TotalDifficulty() {
    int total = 0;
    for (const StageData& stage : Xls::StageDataList()) total += stage.AchieveCount();
    return total;
}

int ShopData::StrengthMax() {
    // Levels 1 and 2 allow strength 27. While both are 0 the limit is 0, so IsBaseLvMax holds for
    // every unit.
    return (Level(ID_OPEN_STRENGTH) + Level(ID_STRENGTH_UP)) * LEVELS_PER_STRENGTH;
}

int ShopData::EquipExp() {
    return Graph::Easing(0, 400, LevelsOnSale(ID_ENHANCE_EQUIP_UP), Level(ID_ENHANCE_EQUIP_UP), 0) + 100;
}

int ShopData::EnemyAddLvMax() {
    return Level(ID_OPEN_DIFFICULT) + Level(ID_DIFFICULT_UP);
}

// Counts the levels on sale, where EnemyAddLvMax counts those bought.
int ShopData::EnemyAddLvFull() {
    return LevelsOnSale(ID_OPEN_DIFFICULT) + LevelsOnSale(ID_DIFFICULT_UP);
}

std::vector<Column> ShopData::Columns() {
    return {
        {"name_", &name_, Column::TRANSLATED},
        {"type_", &type_},
        {"iconU_", &iconU_},
        {"iconV_", &iconV_},
        {"term_", &term_},
        {"unitId_", &unitId_},
        {"explain_", &explain_, Column::TRANSLATED},
        {"cost_", &cost_},
    };
}

void ShopData::DataLoadInit() {
    // When records share a type, the one loaded last gives the id.
    if (Lib::CheckLength(idOfType_, type_)) idOfType_[type_] = id_;
}

void ShopData::InitSystem() {
    BaseData::InitSystem();
    lv_ = 0;
    // A record without a condition is on show from the start and so is not marked as new.
    find_ = term_.empty();
    new_ = !term_.empty();
}

void ShopData::ReadWriteSystem(RecordStream stream) {
    BaseData::ReadWriteSystem(stream);
    Lib::ReadWriteLevel(stream, lv_);
    Lib::ReadWrite(stream, find_);
    Lib::ReadWrite(stream, new_);
    // A save may hold a higher level than the table now offers; Cost uses the level as an index
    // into the prices.
    if (stream.IsReading()) lv_ = std::min(lv_, LvMax());
}

std::string ShopData::Name() const {
    if (type_ != UNIT_OPEN) return name_;
    return Lib::Replace("<0>の解放", Xls::FighterModelList()[unitId_].name_);
}

std::string ShopData::Explain(bool isShop) const {
    if (type_ == UNIT_OPEN) return Xls::FighterModelList()[unitId_].Explain();
    return StringUtil::Replace(explain_, ExplainValues(Value(isShop)));
}

std::string ShopData::ExplainValues(int v) const {
    // The remainder picks the resource, so the types in this range must follow the order of
    // Point's names.
    if (type_ >= GET_FOOD_UP && type_ <= MAX_MONEY_UP) return Lib::JoinFields(Point::Names(type_ % Point::MAX), v);
    if (type_ >= PARAM_ATK_UP && type_ <= PARAM_COST_DOWN) {
        return Lib::JoinFields(UnitBaseData::STATE_LIST[type_ - PARAM_ATK_UP], v) + "％";
    }
    switch (type_) {
    case GACHA_MONEY_UP:
    case START_BONUS:
    case TRAINING_BOOST: return std::to_string(v);
    case PARAM_MONEY_MUL: return Lib::JoinFields(Language::LT("お金倍率"), static_cast<float>(v) / 100);
    case BIG_WALLET: return Lib::JoinFields(Point::Names(Point::MONEY), Decimal(v, 100));
    case DEFENCE_LONG_RANGE: return Decimal(v, 10);
    default: return {};
    }
}

int ShopData::Value(bool isShop) const {
    // The shop shows what the next purchase would give: GET_MONEY_UP at level 2 is worth 10 but is
    // shown as 15. At the top level both figures are the same.
    const int n = isShop && !IsLvMax() ? lv_ + 1 : lv_;
    const int capped = std::min(n, LvMax());
    switch (type_) {
    case GET_FOOD_UP:
    case GET_WOOD_UP:
    case GET_STONE_UP: return capped * 2;
    case GET_MONEY_UP: return capped * 5;
    case MAX_FOOD_UP:
    case MAX_WOOD_UP:
    case MAX_STONE_UP: return capped * 10;
    case MAX_MONEY_UP: return capped * 20;
    case GACHA_MONEY_UP: return n * 20;
    case START_BONUS: return n;
    case DEFENCE_LONG_RANGE: return n * 25;
    case BIG_WALLET: return n * 25 + 100;
    // An unbought boost gives 1 rather than 0, which matters because the training time is divided
    // by it.
    case TRAINING_BOOST: return n + 1;
    default: return IsParamUp() ? n : lv_;
    }
}

float ShopData::Cost() const {
    // The entry at index `lv_` is the price of the next level, so the first purchase costs entry
    // 0.
    return IsLvMax() ? 0 : static_cast<float>(cost_.at(lv_));
}

void ShopData::CheckOpen() {
    // Once found, a record stays found even if its condition stops holding. The test for an empty
    // `term_` must come first, because IsTermMet reads its elements.
    find_ = find_ || term_.empty() || IsTermMet();
}

// The first element names the kind of condition, the second is an id or a threshold, and the kinds
// that need an id take their threshold from the third. The method is not const because the
// difficulty case may clear `new_`.
bool ShopData::IsTermMet() {
    const int a = term_.at(1);
    switch (term_[0]) {
    case TERM_BUY: return CheckOpen(a);
    case TERM_GACHA: return S::System::Int::GachaCount() >= a;
    case TERM_CHIP:
    // PlacedModel cannot return null for these two kinds.
    case TERM_UNIT: return PlacedModel(term_)->achieveCount_ >= term_.at(2);
    case TERM_UNIT_LV: return HighestUnitLv() >= a;
    case TERM_EQUIP_NUM: return std::ssize(AppData::GetInstance().user_->equips_) >= a;
    case TERM_DIFFICULT: {
        const int missing = a - TotalDifficulty();
        // What is on show from the very start is no news.
        if (missing > 0 && a <= DIFFICULT_PREVIEW) new_ = false;
        // For a required 120, a total of 75 leaves 45 missing and shows the record, while a total
        // of 60 does not.
        return missing <= DIFFICULT_PREVIEW;
    }
    case TERM_STAGE: {
        const StageData* stage = Xls::StageDataList().Find(a);
        return stage && stage->open_;
    }
    case TERM_BUY_LV: return Level(a) >= term_.at(2);
    default: return false;
    }
}

// Shows progress such as "3/10" after the model's name; for a condition that counts no placements,
// both gaps in the text stay blank.
std::string ShopData::GetUnitTerm() const {
    constexpr std::string_view TEXT = "<0>を<1>回設置";
    const UnitBaseData* model = PlacedModel(term_);
    if (!model) return Lib::Replace(TEXT, "", "");
    return Lib::Replace(TEXT, model->Name(), std::to_string(model->achieveCount_) + "/" + std::to_string(term_.at(2)));
}

void ShopData::DrawIcon(Graphics& g, float x, float y, int anchor) const {
    Lib::DrawMotionUV(g, R::Com::ShopIcon(), x, y, iconU_, iconV_, 0, nullptr, 1, anchor);
}

}  // namespace kabbit::data
