#pragma once

#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Fwd.h"

namespace kabbit::game {

/// One entry of a formation: a unit, a building or an equipment piece behind one face.
///
/// A wrapper shares ownership of its piece, so it can still be drawn after the piece has been sold.
class UnitObj {
public:
    UnitObj() = default;
    explicit UnitObj(UnitBaseData& record) : obj_(&record) {}
    explicit UnitObj(std::shared_ptr<Equip> piece);

    /// The wrapped object as that kind, or null when it is something else.
    UnitBaseData* AsRecord() const;
    FighterModel* AsFighter() const;
    ChipModel* AsChip() const;
    std::shared_ptr<Equip> AsEquip() const;

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(obj_); }
    bool IsMagic() const;
    /// Null unless this is a magic piece.
    MagicData* MagicModel() const;
    /// The food it takes to place; pieces are free.
    float Cost() const;
    float SortValue() const;
    std::string Name() const;
    std::string Explain() const;

    /// Wrappers are equal when they wrap the same object.
    bool operator==(const UnitObj&) const = default;

    std::variant<std::monostate, UnitBaseData*, std::shared_ptr<Equip>> obj_;
};

/// What a deck takes into battle: a row of buildings and units and a row of equipment. Empty slots are null.
using Force = std::array<std::vector<std::shared_ptr<UnitObj>>, 2>;
inline constexpr int FORCE_UNITS = 0;
inline constexpr int FORCE_EQUIPS = 1;

}  // namespace kabbit::game
