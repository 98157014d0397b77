/*
 * Computes a Kabbit's battle values from its table data, its level and the bonuses of abilities,
 * shop and equipment, and saves the player's progress with it. GetState() uses the current level
 * and GetLvValue() a given one, but both go through the same four functions, so a preview and the
 * real value cannot drift apart. Each of these interpolates the table value first and applies
 * equipment last. Stage progress (`bonusLv_`) and lasting progress (`baseLv_`, training, opened
 * slots) are reset and saved by separate methods.
 */
#include "data/FighterModel.h"

#include <algorithm>

#include "cfg/Config.h"
#include "data/Ability.h"
#include "data/ShopData.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "ext/util/LibStreamChecks.h"
#include "game/UserData.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "library/util/Numeric.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::data {
namespace {

constexpr int SORT_BASE = 10000;
// Attack has a single table value, so its level 99 end is derived: an `attack_` of 10 grows to 60.
// HP, wait and cost list both ends in the table.
constexpr float ATTACK_GROWTH = 6;
constexpr float LEAST_ATTACK_WAIT = 1;
constexpr float LEAST_COST = 0.5f;
constexpr float CRITICAL_PERCENT = 5;
constexpr int PENETRATION_STEP = 8;

const RoomEffect& Equipment() {
    return AppData::GetInstance().user_->equipEffect_;
}

/// `value` raised by the percentage from abilities and the shop, then by that from equipment.
float Raised(float value, float percent, float equipPercent) {
    // The two percentages compound instead of adding up: 100 with 20 and 10 gives 120, then 132,
    // not 130.
    const float raised = value + value * (percent / 100);
    return raised + equipPercent * raised / 100;
}

// `least` keeps a large equipment percentage from bringing a wait or cost to zero or below.
float Lowered(float value, float equipPercent, float least) {
    return std::max(value - equipPercent * value / 100, least);
}

/// Striking from further away pays less.
float ReachMoneyRatio(int reach) {
    // A reach of 2 gives 1.5 and a reach of 4 gives 1; from 8 on the result stays at 0 instead of
    // turning negative.
    return static_cast<float>(std::max(0, ToInt((2 - 0.25f * reach) * 100))) / 100;
}

}  // namespace

// Indexed by Atttibute::TYPE_BLOW to TYPE_VIBRATION, in that order. TYPE_NONE and TYPE_ALL have no
// entry and must not be used as an index.
const std::array<TLText, 9> FighterModel::ATTLIBUTE_LIST = {TLText("打撃"), TLText("斬撃"), TLText("刺突"),
                                                            TLText("弾丸"), TLText("炎"),   TLText("爆風"),
                                                            TLText("魔法"), TLText("風"),   TLText("振動")};

std::vector<Column> FighterModel::Columns() {
    return {
        {"name_", &name_, Column::TRANSLATED},
        {"figureType_", &figureType_},
        {"firstFind_", &firstFind_},
        {"type_", &type_},
        {"attributeType_", &attributeType_},
        {"attributeValue_", &attributeValue_},
        {"selfDestruct_", &selfDestruct_},
        {"isResist_", &isResist_},
        {"chipType_", &chipType_},
        {"rangeMotion_", &rangeMotion_},
        {"rangeSe_", &rangeSe_},
        {"rangePenetration_", &rangePenetration_},
        {"ability_", &ability_},
        {"cost_", &cost_},
        {"hp_", &hp_},
        {"attackWait_", &attackWait_},
        {"attack_", &attack_},
        {"range_", &range_},
        {"motionWait_", &motionWait_},
        {"motionAttackWait_", &motionAttackWait_},
        {"motionAttack_", &motionAttack_},
        {"motionAttackLv2_", &motionAttackLv2_},
        {"hitEffect_", &hitEffect_},
        {"attackSe_", &attackSe_},
        {"explain_", &explain_, Column::TRANSLATED},
        {"workId_", &workId_},
    };
}

// Needs the table columns to be loaded already: `firstFind_` decides what is open, and `ability_`
// sets the number of slots.
void FighterModel::InitSystem() {
    UnitBaseData::InitSystem();
    lvupState_ = LvupState::None;
    baseLv_ = 1;
    open_ = firstFind_;
    use_ = firstFind_;
    time_ = 0;
    lastTime_ = 0;
    abilityOpen_.assign(ability_.size(), false);
    getCollection_ = false;
    collectionNew_ = true;
    new_ = !open_;
}

// Drops the levels bought in the stage part but leaves `baseLv_`, which is lasting progress.
void FighterModel::NewGame() {
    bonusLv_ = 0;
}

void FighterModel::ReadWrite(RecordStream stream) {
    Lib::ReadWriteLevel(stream, bonusLv_);
}

void FighterModel::ReadWriteSystem(RecordStream stream) {
    UnitBaseData::ReadWriteSystem(stream);
    Lib::ReadWriteLevel(stream, baseLv_);
    Lib::ReadWrite(stream, lvupState_);
    Lib::ReadWriteMillis(stream, time_);
    Lib::ReadWriteMillis(stream, lastTime_);
    Lib::ReadWrite(stream, new_);
    // The fallback has one closed slot per entry of `ability_`, keeping the two lists the same
    // length.
    Lib::ReadWriteDefault(stream, abilityOpen_, std::vector<bool>(ability_.size()));
    Lib::ReadWrite(stream, getCollection_);
    Lib::ReadWrite(stream, collectionNew_);
}

float FighterModel::SortValue() const {
    // The offset lifts units above records such as ChipModel, whose sort value is the bare id, as
    // long as those ids stay below it.
    return StateCost() + SORT_BASE;
}

float FighterModel::LvParam(float min, float max, int lv) {
    // Scaling by 100 around ToInt() cuts to two decimals. From 10 to 60, level 50 lies halfway and
    // gives 35.
    return static_cast<float>(ToInt(Lib::GetLvParamF(lv, Config::LV_MAX, min, max) * 100)) / 100;
}

// at() throws when the table row has fewer than two values; further values are ignored.
float FighterModel::LvParam(const std::vector<int>& range, int lv) {
    return LvParam(range.at(0), range.at(1), lv);
}

float FighterModel::LvParam(const std::vector<float>& range, int lv) {
    return LvParam(range.at(0), range.at(1), lv);
}

// The third value is a wait, so smaller means faster. Ability, shop and equipment bonuses are
// included.
std::array<float, 4> FighterModel::GetLvValue(int lv) const {
    return {AttackAt(lv), HpAt(lv), AttackWaitAt(lv), CostAt(lv)};
}

float FighterModel::GetState(int type) const {
    switch (type) {
    case STATE_ATTACK: return AttackAt(Lv());
    case STATE_HP: return HpAt(Lv());
    case STATE_SPEED: return AttackWaitAt(Lv());
    case STATE_COST: return CostAt(Lv());
    default: return 0;
    }
}

float FighterModel::AttackAt(int lv) const {
    // Returns before the bonuses, so no ability, shop or equipment bonus can give these types an
    // attack.
    if (IsNoAttack()) return 0;
    const float percent = AbilityValue(Ability::ATK_UP) + ShopData::GetParamValue(ShopData::PARAM_ATK_UP);
    return Raised(LvParam(attack_, ATTACK_GROWTH * attack_, lv), percent, Equipment().GetUnitValue(STATE_ATTACK));
}

float FighterModel::HpAt(int lv) const {
    const float percent = AbilityValue(Ability::HP_UP) + ShopData::GetParamValue(ShopData::PARAM_HP_UP);
    return Raised(LvParam(hp_, lv), percent, Equipment().GetUnitValue(STATE_HP));
}

// The wait and the cost ease towards a value that is itself levelled, so both change little in the early levels.
float FighterModel::AttackWaitAt(int lv) const {
    const int first = attackWait_.at(0);
    float wait = Graph::Easing(first, LvParam(attackWait_, lv), Config::LV_MAX, lv, 100);
    // The shop takes its percentage of the level 1 wait, not of the eased one, so the cut is the
    // same at each level: 3 percent of 50 takes off 1.5. The ability below is a flat amount.
    wait -= static_cast<float>(ShopData::GetParamValue(ShopData::PARAM_SPD_UP) * first) / 100;
    wait = std::max(wait - AbilityValue(Ability::SPD_UP), LEAST_ATTACK_WAIT);
    return Lowered(wait, Equipment().GetUnitValue(STATE_SPEED), LEAST_ATTACK_WAIT);
}

float FighterModel::CostAt(int lv) const {
    float cost = Graph::Easing(cost_.at(0), LvParam(cost_, lv), Config::LV_MAX, lv, -100);
    cost -= cost * ShopData::GetParamValue(ShopData::PARAM_COST_DOWN) / 100;
    cost = std::max(cost - AbilityValue(Ability::COST_DOWN), LEAST_COST);
    // Cut to one decimal before equipment applies, so the final cost can have more decimals: 4.17
    // becomes 4.1, and 10 percent off makes 3.69.
    cost = static_cast<float>(ToInt(cost * 10)) / 10;
    return Lowered(cost, Equipment().GetUnitValue(STATE_COST), LEAST_COST);
}

int FighterModel::OpenSlots(int type) const {
    int count = 0;
    for (std::size_t slot = 0; slot < abilityOpen_.size(); ++slot) {
        // One ability may fill several slots, and each opened one counts.
        if (abilityOpen_[slot] && ability_.at(slot) == type) ++count;
    }
    return count;
}

float FighterModel::AbilityValue(int type) const {
    // A negative type or an ability without opened slots yields 0 before the list is indexed. With
    // two opened slots, a value of 5 counts as 10.
    const int slots = type < 0 ? 0 : OpenSlots(type);
    return slots == 0 ? 0 : Xls::AbilityList()[type].value_ * slots;
}

int FighterModel::Range() const {
    return range_ + ToInt(AbilityValue(Ability::RANGE));
}

int FighterModel::Penetration() const {
    // The unit's own penetration counts as one more step: an ability value of 1 plus
    // `rangePenetration_` gives 16.
    return (ToInt(AbilityValue(Ability::THROUGH_ATK)) + (rangePenetration_ ? 1 : 0)) * PENETRATION_STEP;
}

bool FighterModel::IsNoAttack() const {
    constexpr std::array TYPES = {TYPE_SHIELD, TYPE_REFLECT, TYPE_WIND, TYPE_QUAKE, TYPE_SUPPORT, TYPE_MAGIC_POW};
    return std::ranges::count(TYPES, type_) > 0;
}

// Not the opposite of IsNoAttack(): TYPE_WIND and TYPE_QUAKE are in both lists, covering an area
// with an attack of 0.
bool FighterModel::IsAreaAttack() const {
    constexpr std::array TYPES = {TYPE_BLAST,  TYPE_MAGIC, TYPE_HAMMER, TYPE_AREA,    TYPE_NONE,
                                  TYPE_BULLET, TYPE_WIND,  TYPE_QUAKE,  TYPE_SHOTGUN, TYPE_IAI};
    return std::ranges::count(TYPES, type_) > 0 || OpenAbility(Ability::AREA_ATTACK);
}

float FighterModel::MoneyRatio() const {
    float base = 1;
    switch (type_) {
    case TYPE_NORMAL: base = range_ <= 1 ? 2 : ReachMoneyRatio(range_); break;
    // An area unit is paid as if its reach were one shorter: range 3 gives 1.5, where a normal
    // unit gets 1.25. Both use `range_` rather than Range(), so range abilities do not lower the
    // pay.
    case TYPE_AREA: base = range_ <= 1 ? 2 : ReachMoneyRatio(range_ - 1); break;
    case TYPE_SHIELD:
    case TYPE_HEAL: base = 0; break;
    default: break;
    }
    const auto percent = static_cast<float>(ShopData::GetParamValue(ShopData::PARAM_MONEY_MUL));
    // The bonuses are added to the base, so shield and heal types can still earn through them. A
    // shop value of 30 adds 0.3.
    return base + AbilityValue(Ability::MONEY_ADD_MUL) + percent / 100;
}

bool FighterModel::IsCritical() const {
    // RandomChoiceF() is given a fraction, not a percentage: 15 from equipment plus the base 5
    // makes 0.2.
    return Lib::RandomChoiceF((Equipment().critical_ + CRITICAL_PERCENT) / 100);
}

int FighterModel::AtttibuteMulMotion(int rate) {
    // Grades 0, 1 and 3 map to rows 1, 2 and 4. The neutral grade 2 and others share row 0.
    return rate == 0 || rate == 1 || rate == 3 ? rate + 1 : 0;
}

void FighterModel::DrawSample(Graphics& g, float x, float y, int frame, float scale) const {
    const Motion& motion = R::Body::Motion(motionWait_);
    // Wraps the frame so that a running counter loops the motion; the check avoids a division by
    // zero for an empty one.
    if (motion.Length() > 0) frame %= motion.Length();
    Lib::DrawMotion(g, motion, x, y, frame, Motion::ALL_LAYERS, ANCHOR_LEFT, scale);
}

}  // namespace kabbit::data
