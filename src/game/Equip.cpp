/*
 * Derives a piece's battle and shop figures from its table row, picked by modelId_, and its level
 * in lvo_. They are worked out on demand, so a level change needs no refresh. In battle only the
 * charge in magicTime_ moves: MagicUpdate and AddMagicRatio raise it, capped at MagicMaxTime, and
 * MagicRatio reports it as a share. ReadWrite handles loading and saving with one field order,
 * which is therefore the save layout.
 */
#include "game/Equip.h"

#include <algorithm>
#include <climits>

#include "cfg/Config.h"
#include "data/ChipModel.h"
#include "data/EquipData.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "ext/util/LibStreamChecks.h"
#include "ext/util/LibString.h"
#include "game/Point.h"
#include "game/UserData.h"
#include "library/graph/Graph.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "save/SystemData.h"

namespace kabbit::game {
namespace {

/// One minute of battle.
constexpr int BASE_CHARGE_TICKS = 1980;
constexpr int SALE_PER_LEVEL = 50;
constexpr int EXP_PER_LEVEL = 50;

// The counter is stored already advanced, so the next piece gets another id. At INT_MAX - 1 it
// goes back to 0, which keeps id + 1 from overflowing.
int TakeUniqueId() {
    const int id = S::System::Int::CreateId();
    S::System::Int::SetCreateId(id >= INT_MAX - 1 ? 0 : id + 1);
    return id;
}

}  // namespace

Equip::Equip() : lvo_(GetLvMax, GetLvExp) {}

Equip::Equip(int modelId, int lv) : uniqueId_(TakeUniqueId()), modelId_(modelId), lvo_(GetLvMax, GetLvExp) {
    lvo_.SetLv(lv);
}

// Level 10 gives full = 50000, eased from 2500 at step 10 of 99. Levels of 0 or less make both
// bounds 0.
std::int64_t Equip::GetLvExp(int lv) {
    const int full = lv > 0 ? 500 * lv * lv : 0;
    return Graph::Easing(full / 20, full, 99, lv, 0);
}

EquipData& Equip::Model() const {
    return Xls::EquipDataList()[modelId_];
}

MagicData* Equip::MagicModel() const {
    return Model().Magic();
}

// With EquipExp() at 100, a level 10 piece gives 10 * 100 * 50 / 100 = 500, or 1000 to a piece of
// the same model.
int Equip::Exp(const Equip& e) const {
    const int exp = lvo_.lv_ * ShopData::EquipExp() * EXP_PER_LEVEL / 100;
    return modelId_ == e.modelId_ ? exp * 2 : exp;
}

// Groups by model, with higher levels at smaller values: model 3 gives 29950 at level 50 and 29999
// at level 1. Levels stay far below 10000, so models don't mix.
float Equip::SortValue() const {
    return modelId_ * 10000 - lvo_.lv_;
}

int Equip::SaleValue() const {
    return lvo_.lv_ * SALE_PER_LEVEL;
}

// Counting steps from 0 puts level 1 at the first range value and level 50, step 49 of 49, at the
// second.
float Equip::ValueF() const {
    const auto& range = Model().floatValue_;
    return Graph::Easing(range.at(0), range.at(1), GetLvMax() - 1, lvo_.lv_ - 1, 0);
}

std::string Equip::Explain() const {
    const EquipData& model = Model();
    const std::string& text = model.explain_;
    const std::string value = ToFixedText(ValueF(), 2);
    const std::string percent = value + "%";
    switch (model.type_) {
    case EquipData::TYPE_MAGIC: return MagicModel()->Explain();
    case EquipData::TYPE_UNIT:
        return Lib::Replace(text, Config::UNIT_NAME, UnitBaseData::STATE_LIST.at(model.subType_), percent);
    case EquipData::TYPE_CHIP:
        // Must come before the chip table lookup below, which takes subType_ as a row.
        if (model.subType_ == EquipData::CHIP_MONEY) {
            return Lib::Replace(text, Point::Names(Point::MONEY), Lib::LT("獲得量"), percent);
        }
        return Lib::Replace(text, Xls::ChipModelList()[model.subType_].Name(),
                            UnitBaseData::CHIP_STATE[UnitBaseData::STATE_SPEED], percent);
    case EquipData::TYPE_TERRAIN:
    case EquipData::TYPE_MAGIC_SPEED: return Lib::Replace(text, percent);
    case EquipData::TYPE_CLRITICAL: return Lib::Replace(text, Config::UNIT_NAME, Lib::LT("クリティカル"), percent);
    case EquipData::TYPE_ABSORB:
    case EquipData::TYPE_CASKET:
    case EquipData::TYPE_START_BONUS: return Lib::Replace(text, value);
    default: return Lib::Replace(text, "");
    }
}

int Equip::MagicMaxTime() const {
    // moveMul_ counts tenths: 10 gives 1980 ticks, 20 gives 3960. Without a magic the base value
    // is returned.
    const MagicData* magic = MagicModel();
    return magic ? magic->moveMul_ * BASE_CHARGE_TICKS / 10 : BASE_CHARGE_TICKS;
}

float Equip::MagicRatio() const {
    return Model().IsMagic() ? magicTime_ / MagicMaxTime() : 0;
}

void Equip::Full() {
    magicTime_ = MagicMaxTime();
}

void Equip::MagicUpdate() {
    if (!Model().IsMagic()) return;
    const float rate = ValueF();
    // magicSpeed_ is a percentage: a rate of 2 with 25 adds 2.5 per tick.
    const float bonus = rate * AppData::GetInstance().user_->equipEffect_.magicSpeed_ / 100;
    magicTime_ = std::min<float>(magicTime_ + rate + bonus, MagicMaxTime());
}

void Equip::AddMagicRatio(float v) {
    const float full = MagicMaxTime();
    magicTime_ = std::min(magicTime_ + full * v, full);
}

void Equip::ReadWrite(RecordStream stream) {
    Lib::ReadWrite(stream, uniqueId_);
    Lib::ReadWrite(stream, modelId_);
    // The two functions are attached again here because they are not part of the saved data.
    Lib::ReadWrite(stream, lvo_, [](LvupObject& level) { level.SetFunc(GetLvMax, GetLvExp); });
    Lib::ReadWrite(stream, use_);
    Lib::ReadWrite(stream, magicTime_);
    Lib::ReadWrite(stream, lock_);
    Lib::ReadWrite(stream, new_);
    if (stream.IsWriting()) return;

    Lib::RequireWithin(lvo_.lv_, 1, GetLvMax(), "a piece's level");
    Lib::RequireWithin(lvo_.exp_, 0, Lib::MAX_STORED_COUNT, "a piece's experience");
}

void EquipStock::ReadWrite(RecordStream stream) {
    Lib::ReadWrite(stream, id_);
    Lib::ReadWrite(stream, time_);
}

}  // namespace kabbit::game
