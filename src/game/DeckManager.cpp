/*
 * Routes edits and queries to the focused deck, after finding out whether the unit is a piece, a
 * fighter or a building. The list must hold a deck before any of these calls, through Init or a
 * load, because the focus is looked up with at(), which throws on an empty list.
 */
#include "game/DeckManager.h"

#include "data/ChipModel.h"
#include "data/FighterModel.h"
#include "ext/util/Lib.h"
#include "game/UserData.h"
#include "main/AppData.h"

namespace kabbit::game {

void DeckManager::Init() {
    // Appends, so a second call would add another deck.
    list_.push_back(Deck::CreateDefault());
}

std::shared_ptr<Equip> DeckManager::CheckEquip(int id) {
    // The returned pointer shares ownership with the user's list. Decks use a null result to
    // recognise a piece that is no longer owned.
    for (const auto& piece : AppData::GetInstance().user_->equips_) {
        if (piece->uniqueId_ == id) return piece;
    }
    return nullptr;
}

Force DeckManager::GetForce() {
    // The caller's copy holds the same wrappers as currentForce_, until the next call replaces
    // them with new ones.
    currentForce_ = list_.at(focus_).GetForce();
    return currentForce_;
}

bool DeckManager::IsSet(const UnitObj& o) const {
    const Deck& deck = list_.at(focus_);
    if (const auto piece = o.AsEquip()) return deck.HasEquip(*piece);
    if (const FighterModel* unit = o.AsFighter()) return deck.HasUnit(Deck::TYPE_UNIT, unit->id_);
    if (const ChipModel* chip = o.AsChip()) return deck.HasUnit(Deck::TYPE_CHIP, chip->id_);
    return false;
}

// A unit that is none of the three kinds changes nothing.
void DeckManager::Set(const UnitObj& o) {
    Deck& deck = list_.at(focus_);
    if (const auto piece = o.AsEquip()) deck.AddEquip(*piece);
    if (const FighterModel* unit = o.AsFighter()) deck.AddUnit(Deck::TYPE_UNIT, unit->id_);
    if (const ChipModel* chip = o.AsChip()) deck.AddUnit(Deck::TYPE_CHIP, chip->id_);
}

void DeckManager::Remove(const UnitObj& o) {
    Deck& deck = list_.at(focus_);
    if (const auto piece = o.AsEquip()) deck.RemoveEquip(*piece);
    if (const FighterModel* unit = o.AsFighter()) deck.RemoveUnit(Deck::TYPE_UNIT, unit->id_);
    if (const ChipModel* chip = o.AsChip()) deck.RemoveUnit(Deck::TYPE_CHIP, chip->id_);
}

void DeckManager::IsSetEquipAll(Equip& e) const {
    // Looks through all decks, not just the focused one.
    for (const Deck& deck : list_) {
        if (deck.HasEquip(e)) e.use_ = true;
    }
}

void DeckManager::ReadWrite(RecordStream stream) {
    Lib::ReadWrite(stream, list_);
    Lib::ReadWrite(stream, focus_);
    // Checked on loading so that the later at(focus_) calls hold: two decks with a focus of 2 are
    // refused.
    if (stream.IsReading() && !Lib::CheckLength(list_, focus_)) {
        throw RecordFormatError("the focused deck does not exist");
    }
}

}  // namespace kabbit::game
