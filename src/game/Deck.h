#pragma once

#include <array>
#include <vector>

#include "ext/util/LibStream.h"
#include "game/UnitObj.h"

namespace kabbit::game {

/// One saved formation, held as ids. Every change leaves both rows sorted and as long as the slots bought so far.
class Deck {
public:
    static constexpr int TYPE_NONE = -1;
    static constexpr int TYPE_CHIP = 0;
    static constexpr int TYPE_UNIT = 1;

    /// {kind, record id}. A slot is empty by its kind alone.
    using Slot = std::array<int, 2>;
    static constexpr int NO_EQUIP = -1;

    /// A deck of empty slots.
    static Deck Create();
    /// A deck of every building and the starting units.
    static Deck CreateDefault();

    bool HasUnit(int type, int id) const;
    bool HasEquip(const Equip& e) const;

    /// Adding to a full row and removing what is absent do nothing.
    void AddUnit(int type, int id);
    void RemoveUnit(int type, int id);
    void AddEquip(const Equip& e);
    void RemoveEquip(const Equip& e);

    /// Fits and sorts both rows, and empties the slots whose record or piece is gone.
    void Adjust();
    /// Builds new wrappers on every call.
    Force GetForce();

    void ReadWrite(RecordStream stream);

    std::vector<Slot> unit_;
    std::vector<int> equip_;  ///< Unique ids of pieces.
};

}  // namespace kabbit::game
