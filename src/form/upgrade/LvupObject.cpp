/*
 * Gives units, buildings and resources one way to be priced, named and raised, by asking which
 * kind of target is held. Levels are written straight into the target, so nothing has to be copied
 * back. CheckLvUP only compares the price with the stock and LvUP checks nothing, so a caller has
 * to check and pay around it.
 */
#include "form/upgrade/LvupObject.h"

#include "data/ChipModel.h"
#include "data/FighterModel.h"
#include "form/parts/Current.h"
#include "game/PlayerData.h"

namespace kabbit::form::upgrade {
namespace {

Point& Resource(int type) {
    return Player().point_.at(type);
}

/// Null for a resource.
const UnitBaseData* RecordOf(const LvupObject::Target& target) {
    if (const auto* unit = std::get_if<FighterModel*>(&target)) return *unit;
    if (const auto* building = std::get_if<ChipModel*>(&target)) return *building;
    return nullptr;
}

}  // namespace

int LvupObject::Lv() const {
    if (const auto* unit = std::get_if<FighterModel*>(&obj_)) return (*unit)->Lv();
    if (const auto* building = std::get_if<ChipModel*>(&obj_)) return (*building)->lv_;
    return Resource(std::get<int>(obj_)).lv_;
}

void LvupObject::AddLv() {
    if (const auto* unit = std::get_if<FighterModel*>(&obj_)) {
        // Only the bonus level rises; the base level that training raises is left alone.
        ++(*unit)->bonusLv_;
    } else if (const auto* building = std::get_if<ChipModel*>(&obj_)) {
        ++(*building)->lv_;
    } else {
        ++Resource(std::get<int>(obj_)).lv_;
    }
}

LvupObject::Price LvupObject::Cost() const {
    if (const auto* unit = std::get_if<FighterModel*>(&obj_)) {
        // Bonus levels 0 and 1 both cost 1 stone, and bonus level 2 costs 2. The lower bound keeps
        // the first level from being free.
        return {Point::STONE, static_cast<float>(std::max((*unit)->bonusLv_, 1))};
    }
    return {Point::WOOD, static_cast<float>(Lv())};
}

std::string LvupObject::Name() const {
    const UnitBaseData* record = RecordOf(obj_);
    return record ? record->Name() : Point::Names(std::get<int>(obj_));
}

std::string LvupObject::Explain() const {
    const UnitBaseData* record = RecordOf(obj_);
    return record ? record->Explain() : Point::Explain(std::get<int>(obj_));
}

bool LvupObject::CheckLvUP() const {
    const Price price = Cost();
    return price.amount <= Resource(price.type).Value();
}

void LvupObject::LvUP() {
    AddLv();
    lvupFrame_.push_back(0);
}

void LvupObject::Update() {
    for (int& age : lvupFrame_) ++age;
    // A popup is kept at age 20 and removed by its 21st update.
    std::erase_if(lvupFrame_, [](int age) { return age > LVUP_MAX; });
}

}  // namespace kabbit::form::upgrade
