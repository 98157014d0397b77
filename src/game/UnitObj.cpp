/*
 * Answers the same questions for whatever a formation slot wraps, trying the record first and the
 * equipment piece second. The As methods do the type tests and return null on a mismatch, and the
 * other methods build on them. An empty slot gets a neutral answer: cost 0, sort value 0 and empty
 * text.
 */
#include "game/UnitObj.h"

#include "data/ChipModel.h"
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "game/Equip.h"

namespace kabbit::game {

UnitObj::UnitObj(std::shared_ptr<Equip> piece) {
    // A null piece leaves the variant at monostate; storing it would make IsEmpty return false.
    if (piece) obj_ = std::move(piece);
}

UnitBaseData* UnitObj::AsRecord() const {
    const auto* record = std::get_if<UnitBaseData*>(&obj_);
    return record ? *record : nullptr;
}

FighterModel* UnitObj::AsFighter() const {
    // Casting a null record gives null too, so empty slots and pieces need no test.
    return dynamic_cast<FighterModel*>(AsRecord());
}

ChipModel* UnitObj::AsChip() const {
    return dynamic_cast<ChipModel*>(AsRecord());
}

std::shared_ptr<Equip> UnitObj::AsEquip() const {
    const auto* piece = std::get_if<std::shared_ptr<Equip>>(&obj_);
    return piece ? *piece : nullptr;
}

bool UnitObj::IsMagic() const {
    return MagicModel() != nullptr;
}

MagicData* UnitObj::MagicModel() const {
    const auto piece = AsEquip();
    return piece ? piece->MagicModel() : nullptr;
}

float UnitObj::Cost() const {
    const UnitBaseData* record = AsRecord();
    return record ? record->StateCost() : 0;
}

float UnitObj::SortValue() const {
    if (const UnitBaseData* record = AsRecord()) return record->SortValue();
    if (const auto piece = AsEquip()) return piece->SortValue();
    return 0;
}

std::string UnitObj::Name() const {
    if (const UnitBaseData* record = AsRecord()) return record->Name();
    if (const auto piece = AsEquip()) return piece->Model().Name();
    return {};
}

std::string UnitObj::Explain() const {
    if (const UnitBaseData* record = AsRecord()) return record->Explain();
    if (const auto piece = AsEquip()) return piece->Explain();
    return {};
}

}  // namespace kabbit::game
