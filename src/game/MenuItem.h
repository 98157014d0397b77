#pragma once

#include <memory>
#include <string>

#include "Fwd.h"
#include "library/type/Rect.h"

namespace kabbit::game {

/// One slot of the command row. It shares its entry, so a copy stays good when the deck is rebuilt.
class MenuItem {
public:
    static constexpr int SIZE = 26;

    /// The slots a deck row has, given the shop type that sells them.
    static int GetMax(int type);
    static int UnitMax();
    static int EquipMax();
    static int MaxLength();

    /// `unit` is null for an empty slot.
    MenuItem(std::shared_ptr<UnitObj> unit, int x, int y);

    /// What the slot holds, or null when it is something else.
    FighterModel* UnitModel() const;
    ChipModel* BuildModel() const;
    Equip* Piece() const;
    MagicData* Magic() const;

    /// Holds anything but a magic that is still charging.
    bool IsActive() const;
    bool IsMagicActive() const;
    /// May be placed right now.
    bool IsSetEnable() const;
    float Cost() const;
    std::string Name() const;
    std::string Explain() const;

    /// Charges the slot's magic by one tick.
    void Update();

    /// The frame of a slot; a charging magic in `unit` fills it from the bottom.
    static void DrawBox(Graphics& g, float x, float y, int color, bool isBlack, const UnitObj* unit = nullptr);
    /// The blinking "OK" of a charged magic, centred on (x, y).
    static void DrawReadyMark(Graphics& g, float x, float y);
    /// The whole slot at its place in the row.
    void DrawMenu(Graphics& g, int ofsX, int ofsY) const;
    /// The entry alone, in a slot whose corner is (x, y).
    void Draw(Graphics& g, float x, float y, float scale) const;

    std::shared_ptr<UnitObj> unit_;
    Rect rect_;

private:
    bool IsLockedByTutorial() const;
    void DrawPieceState(Graphics& g, const Equip& piece, float x, float y) const;
    void DrawCost(Graphics& g, float x, float y) const;
};

}  // namespace kabbit::game
