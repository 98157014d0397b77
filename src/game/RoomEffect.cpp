/*
 * Sums the equipment row of a deck into one total per effect and looks those totals up by type,
 * using one mapping for both.
 */
#include "game/RoomEffect.h"

#include "data/EquipData.h"
#include "game/Equip.h"

namespace kabbit::game {
namespace {

/// The total that equipment of this kind adds to, or null.
template <class Totals>
auto FindTotal(Totals& totals, int type, int subType) -> decltype(&totals.terrain_) {
    // Being a template, this serves the summing and the const lookup alike. A unit or chip sub
    // type outside 0 to 3 makes at() throw.
    switch (type) {
    case EquipData::TYPE_UNIT: return &totals.unit_.at(subType);
    case EquipData::TYPE_CHIP: return &totals.chip_.at(subType);
    case EquipData::TYPE_TERRAIN: return &totals.terrain_;
    case EquipData::TYPE_MAGIC_SPEED: return &totals.magicSpeed_;
    case EquipData::TYPE_CLRITICAL: return &totals.critical_;
    case EquipData::TYPE_ABSORB: return &totals.absorb_;
    case EquipData::TYPE_CASKET: return &totals.casket_;
    case EquipData::TYPE_START_BONUS: return &totals.startBonus_;
    default: return nullptr;
    }
}

}  // namespace

void RoomEffect::Update(const Force& force) {
    // Without the reset, a second call would add the same pieces again.
    Reset();
    for (const auto& entry : force[FORCE_EQUIPS]) {
        const auto piece = entry ? entry->AsEquip() : nullptr;
        if (!piece) continue;
        const EquipData& model = piece->Model();
        // A piece whose type has no total, such as a magic, adds nothing.
        if (float* total = FindTotal(*this, model.type_, model.subType_)) *total += piece->ValueF();
    }
}

float RoomEffect::GetValue(int type, int subType) const {
    const float* total = FindTotal(*this, type, subType);
    return total ? *total : 0;
}

}  // namespace kabbit::game
