#pragma once

#include <memory>
#include <vector>

#include "game/Deck.h"

namespace kabbit::game {

/// The player's decks, one of which is focused: it is the one that is edited and taken into battle.
class DeckManager {
public:
    /// Adds the first deck.
    void Init();

    /// The owned piece with this unique id, or null.
    static std::shared_ptr<Equip> CheckEquip(int id);

    /// The focused deck's force, which is also kept in `currentForce_`.
    Force GetForce();

    bool IsSet(const UnitObj& o) const;
    void Set(const UnitObj& o);
    void Remove(const UnitObj& o);

    /// Sets `use_` when any deck holds the piece. Never clears it.
    void IsSetEquipAll(Equip& e) const;

    void ReadWrite(RecordStream stream);

    std::vector<Deck> list_;
    int focus_ = 0;
    Force currentForce_;  ///< Both rows are empty until the first `GetForce`.
};

}  // namespace kabbit::game
