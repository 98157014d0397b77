/*
 * Keeps a formation as two rows of plain ids and builds unit wrappers from them on request. Each
 * edit changes one slot and then calls Adjust, which drops stale ids, sorts, and fits the rows to
 * the slots bought. Units are looked up in the data tables and pieces among the current user's
 * equips, so that user must be in place before equip ids are checked.
 */
#include "game/Deck.h"

#include <algorithm>
#include <climits>

#include "data/ChipModel.h"
#include "data/FighterModel.h"
#include "ext/util/Lib.h"
#include "game/DeckManager.h"
#include "game/Equip.h"
#include "game/MenuItem.h"
#include "main/Xls.h"

namespace kabbit::game {
namespace {

constexpr int KIND = 0;
constexpr int ID = 1;
// Sort key of an empty slot. Real sort values must stay below it, or empty slots would mix with
// filled ones.
constexpr double EMPTY_SORTS_LAST = INT_MAX;

/// Null for an empty slot, and for a record that the tables no longer have.
UnitBaseData* RecordOf(const Deck::Slot& slot) {
    if (slot[KIND] == Deck::TYPE_CHIP) return Xls::ChipModelList().Find(slot[ID]);
    if (slot[KIND] == Deck::TYPE_UNIT) return Xls::FighterModelList().Find(slot[ID]);
    return nullptr;
}

// The row is resized before it is sorted, so a row that is too long loses its tail in the old
// order.
void AdjustUnits(std::vector<Deck::Slot>& slots) {
    slots.resize(MenuItem::UnitMax(), {Deck::TYPE_NONE, -1});
    for (Deck::Slot& slot : slots) {
        // Clearing the kind is enough: HasUnit compares the whole pair, and no real type equals
        // TYPE_NONE.
        if (!RecordOf(slot)) slot[KIND] = Deck::TYPE_NONE;
    }
    Lib::Sort(false, slots, [](const Deck::Slot& slot) {
        const UnitBaseData* record = RecordOf(slot);
        return record ? record->SortValue() : EMPTY_SORTS_LAST;
    });
}

// Unlike the units, this row is sorted first and cut afterwards, so the cut falls on the sorted
// order.
void AdjustEquips(std::vector<int>& ids) {
    for (int& id : ids) {
        if (!DeckManager::CheckEquip(id)) id = Deck::NO_EQUIP;
    }
    Lib::Sort(false, ids, [](int id) {
        const auto piece = DeckManager::CheckEquip(id);
        return piece ? piece->SortValue() : EMPTY_SORTS_LAST;
    });
    ids.resize(MenuItem::EquipMax(), Deck::NO_EQUIP);
}

}  // namespace

Deck Deck::Create() {
    Deck deck;
    // The rows start with no slots at all. AddUnit and AddEquip only fill existing empty slots, so
    // this sizing must come first.
    deck.Adjust();
    return deck;
}

Deck Deck::CreateDefault() {
    Deck deck = Create();
    // Buildings are added first and get the slots first. With 6 slots, 4 buildings and 3 starting
    // units, the last unit is left out.
    for (const ChipModel& chip : Xls::ChipModelList()) deck.AddUnit(TYPE_CHIP, chip.id_);
    for (const FighterModel& unit : Xls::FighterModelList()) {
        if (unit.firstFind_) deck.AddUnit(TYPE_UNIT, unit.id_);
    }
    return deck;
}

bool Deck::HasUnit(int type, int id) const {
    return std::find(unit_.begin(), unit_.end(), Slot{type, id}) != unit_.end();
}

bool Deck::HasEquip(const Equip& e) const {
    return std::find(equip_.begin(), equip_.end(), e.uniqueId_) != equip_.end();
}

void Deck::AddUnit(int type, int id) {
    const auto free =
        std::find_if(unit_.begin(), unit_.end(), [](const Slot& slot) { return slot[KIND] == TYPE_NONE; });
    // Checks for a duplicate as well as for room, so a unit stands in a deck at most once.
    if (!HasUnit(type, id) && free != unit_.end()) *free = {type, id};
    Adjust();
}

void Deck::RemoveUnit(int type, int id) {
    // Leaves a hole that the sort in Adjust then moves.
    std::replace(unit_.begin(), unit_.end(), Slot{type, id}, Slot{TYPE_NONE, id});
    Adjust();
}

void Deck::AddEquip(const Equip& e) {
    const auto free = std::find(equip_.begin(), equip_.end(), NO_EQUIP);
    if (!HasEquip(e) && free != equip_.end()) *free = e.uniqueId_;
    Adjust();
}

void Deck::RemoveEquip(const Equip& e) {
    std::replace(equip_.begin(), equip_.end(), e.uniqueId_, NO_EQUIP);
    Adjust();
}

void Deck::Adjust() {
    AdjustUnits(unit_);
    AdjustEquips(equip_);
}

Force Deck::GetForce() {
    // Drops stale ids first. The rows built below keep one entry per slot, with null for an empty
    // one, so their indexes match the deck's.
    Adjust();
    Force force;
    for (const Slot& slot : unit_) {
        UnitBaseData* record = RecordOf(slot);
        force[FORCE_UNITS].push_back(record ? std::make_shared<UnitObj>(*record) : nullptr);
    }
    for (const int id : equip_) {
        const auto piece = DeckManager::CheckEquip(id);
        force[FORCE_EQUIPS].push_back(piece ? std::make_shared<UnitObj>(piece) : nullptr);
    }
    return force;
}

// Reading and writing share this order, so swapping the lines would break stored decks. Nothing is
// adjusted here; the next edit or GetForce does that.
void Deck::ReadWrite(RecordStream stream) {
    Lib::ReadWrite(stream, unit_);
    Lib::ReadWrite(stream, equip_);
}

}  // namespace kabbit::game
