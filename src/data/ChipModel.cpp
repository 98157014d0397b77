/*
 * Works out a building's production, HP, speed and cost from its level, the shop upgrades, the
 * equipment and the deck. GetLvValue() without arguments stores the first three in members that
 * GetState returns, so it must run again after a change to what they depend on. The cost is
 * computed afresh on each call.
 */
#include "data/ChipModel.h"

#include <algorithm>

#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "ext/util/LibRender.h"
#include "ext/util/LibStreamChecks.h"
#include "game/UserData.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::data {
namespace {

constexpr float BASE_AMOUNT = 0.3f;
constexpr float AMOUNT_STEP = 0.02f;
constexpr float SPEED_STEP = 0.02f;
constexpr float HP_STEP = 0.25f;
constexpr int HP_PER_UPGRADE = 5;

// By building type.
constexpr std::array PRODUCTION_UPGRADE = {ShopData::GET_FOOD_UP, ShopData::GET_WOOD_UP, ShopData::GET_STONE_UP};
// Taken off the cost for each matching fighter in the deck; type 0 gets no discount.
constexpr std::array SUPPORTER_DISCOUNT = {0, 1, 2};

int HpUpgradeLevel(int type) {
    const std::array ids = {ShopData::ID_HP_FIELD_UP, ShopData::ID_HP_TREE_UP, ShopData::ID_HP_MINE_UP};
    // `at` throws for a type outside 0 to 2.
    return ShopData::Level(ids.at(type));
}

}  // namespace

std::vector<Column> ChipModel::Columns() {
    return {
        {"name_", &name_, Column::TRANSLATED},
        {"cost_", &cost_},
        {"type_", &type_},
        {"hp_", &hp_},
        {"motion_", &motion_},
        {"explain_", &explain_, Column::TRANSLATED},
    };
}

void ChipModel::InitSystem() {
    UnitBaseData::InitSystem();
    open_ = true;
    use_ = true;
}

// Only the level is stored. The add values derive from it, so GetLvValue() has to follow a load.
void ChipModel::ReadWrite(RecordStream stream) {
    Lib::ReadWriteLevel(stream, lv_);
}

std::array<float, 3> ChipModel::GetLvValue(int lv) const {
    // Shop upgrades raise the base that the level percentages multiply: hp_ 100 with upgrade level
    // 3 starts from 115.
    const auto baseHp = static_cast<float>(hp_ + HP_PER_UPGRADE * HpUpgradeLevel(type_));
    float amount = BASE_AMOUNT;
    float hp = baseHp;
    float speed = 1;
    // The levels raise speed, HP and amount in turn.
    for (int step = 0; step + 1 < lv; ++step) {
        // Level 1 takes no step. Level 5 takes steps 0 to 3: speed 1.02, HP times 1.25, amount
        // 0.32, then speed 1.04.
        const int round = step / 3 + 1;
        switch (step % 3) {
        case 0: speed += SPEED_STEP; break;
        // Computed from baseHp, not from the running value, so the second round gives 1.5 times
        // the base instead of compounding.
        case 1: hp = baseHp * (1 + HP_STEP * round); break;
        default: amount += AMOUNT_STEP; break;
        }
    }
    return {amount, hp, speed};
}

void ChipModel::GetLvValue() {
    const float percent = AppData::GetInstance().user_->equipEffect_.GetChipValue(id_);
    const auto [amount, hp, speed] = GetLvValue(lv_);
    // The equipment bonus is a percentage of the levelled speed: 10 percent on 1.04 gives 1.144.
    addSpeed_ = speed + percent * speed / 100;
    addHp_ = hp;
    addValue_ = ShopData::GetRatioValue(PRODUCTION_UPGRADE.at(type_), amount);
}

float ChipModel::GetState(int type) const {
    switch (type) {
    case STATE_ATTACK: return addValue_;
    case STATE_HP: return addHp_;
    case STATE_SPEED: return addSpeed_;
    case STATE_COST: return static_cast<float>(CurrentCost());
    default: return 0;
    }
}

int ChipModel::CurrentCost() const {
    int cost = cost_;
    for (const auto& entry : AppData::GetInstance().user_->deckManager_.currentForce_[FORCE_UNITS]) {
        // A deck slot may be empty or hold something other than a fighter; both are skipped.
        const FighterModel* unit = entry ? entry->AsFighter() : nullptr;
        if (unit && unit->chipType_ == type_) cost -= SUPPORTER_DISCOUNT.at(type_);
    }
    // Discounts add up, so a type 2 building of cost 10 with two matching fighters costs 6.
    // However many there are, the price stays at 1 or more.
    return std::max(cost, 1);
}

void ChipModel::Draw(Graphics& g, float x, float y, float scale) const {
    Lib::DrawMotion(g, R::Chip::Motion(motion_), x, y, 0, Motion::ALL_LAYERS, ANCHOR_LEFT, scale);
}

}  // namespace kabbit::data
