/*
 * Loads, saves, describes and draws the items and the count of each that is owned. The table
 * columns are fixed data, while `num_` is the state that a new system resets and the save stream
 * carries. Icons go through the shared sheet helpers.
 */
#include "data/ItemData.h"

#include <algorithm>

#include "data/IconSheet.h"
#include "ext/util/LibRender.h"
#include "ext/util/LibStreamChecks.h"
#include "ext/util/LibString.h"
#include "game/UserData.h"
#include "library/ui/Graphics.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::data {
namespace {

/// 205 is "2.05" and 250 is "2.50", but 200 is "2.0".
std::string Hundredths(int value) {
    const int rest = value % 100;
    return std::to_string(value / 100) + (rest > 0 && rest < 10 ? ".0" : ".") + std::to_string(rest);
}

}  // namespace

ItemData& ItemData::EquipLvup() {
    return Xls::ItemDataList()[ID_EQUIP_LV];
}

std::vector<Column> ItemData::Columns() {
    return {
        {"name_", &name_, Column::TRANSLATED},
        {"adRatio_", &adRatio_},
        {"dailyRatio_", &dailyRatio_},
        {"dailyNum_", &dailyNum_},
        {"type_", &type_},
        {"iconU_", &iconU_},
        {"iconV_", &iconV_},
        {"lv_", &lv_},
        {"saleValue_", &saleValue_},
        {"value_", &value_},
        {"value2_", &value2_},
        {"value3_", &value3_},
        {"explain_", &explain_, Column::TRANSLATED},
    };
}

void ItemData::DataLoadInit() {
    // EquipLvup looks its record up by this id, so it works only after the table has been loaded.
    if (type_ == TYPE_EQUIP_LV) ID_EQUIP_LV = id_;
}

void ItemData::InitSystem() {
    BaseData::InitSystem();
    num_ = 0;
}

void ItemData::ReadWriteSystem(RecordStream stream) {
    // The base part comes first in the stream; changing the order would make existing saves
    // unreadable.
    BaseData::ReadWriteSystem(stream);
    Lib::ReadWriteWithin(stream, num_, 0, Lib::MAX_STORED_LEVEL, "an item count");
}

std::string ItemData::Name() const {
    return type_ == TYPE_EQUIP_LV ? name_ : name_ + " Lv" + std::to_string(lv_);
}

std::string ItemData::Explain() const {
    return Lib::Replace(explain_, type_ == TYPE_GACHA_MONEY ? Hundredths(value_) : std::to_string(value_), value2_);
}

void ItemData::SetNum(int num) {
    // SetNum(120) stores 99, and a negative count stores 0.
    num_ = std::clamp(num, 0, MaxNum());
}

int ItemData::StaminaValue() const {
    // `value_` is a divisor and must not be 0. With a maximum of 10, a value of 3 restores 3, and
    // a value of 20 still restores 1.
    return std::max(1, UserData::StaminaValueMax() / value_);
}

void ItemData::Draw(Graphics& g, float x, float y, int anchor, float scale) const {
    const RectF box = IconBox(R::Com::ItemIcon(), x, y, anchor, scale);
    DrawIconCell(g, R::Com::ItemIcon(), iconU_, iconV_, box);
    // The level sits in the lower right corner of the scaled box, and is left out where Name omits
    // it too.
    if (type_ != TYPE_EQUIP_LV && lv_ > 0) {
        Lib::DrawNum(g, R::Com::NumBlue(), lv_, box.Right(), box.Bottom(), 0, ANCHOR_RIGHT | ANCHOR_BOTTOM);
    }
}

}  // namespace kabbit::data
