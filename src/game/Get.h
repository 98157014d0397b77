#pragma once

#include "Fwd.h"
#include "ext/util/LibStream.h"

namespace kabbit::game {

/// One prize from the fortune drawing or the mail.
class Get {
public:
    static constexpr int TYPE_MONEY = 0;
    static constexpr int TYPE_TICKET = 1;
    static constexpr int TYPE_ITEM = 2;
    static constexpr int TYPE_EQUIP = 3;
    static constexpr int TYPE_STAMINA = 4;
    static constexpr int TYPE_PICTURE = 5;

    /// The table that a picture's id refers to.
    static constexpr int PICTURE_UNIT = 0;
    static constexpr int PICTURE_ENEMY = 1;
    static constexpr int PICTURE_TERRAIN = 2;
    static constexpr int PICTURE_AUREN = 3;

    Get() = default;
    Get(int type, int id, int value) : type_(type), id_(id), value_(value) {}

    static Get Money(int value) { return {TYPE_MONEY, 0, value}; }
    static Get Ticket(int value) { return {TYPE_TICKET, 0, value}; }
    static Get Item(int id, int value) { return {TYPE_ITEM, id, value}; }
    static Get Equip(int id, int lv) { return {TYPE_EQUIP, id, lv}; }
    static Get Stamina(int value) { return {TYPE_STAMINA, 0, value}; }
    static Get Picture(int id, int type) { return {TYPE_PICTURE, id, type}; }

    /// Hands the prize to the player; what exceeds a cap is lost. Throws when its record is not in the tables.
    void Reflect() const;

    void ReadWrite(RecordStream stream);

    int type_ = TYPE_MONEY;
    int id_ = 0;
    int value_ = 0;  ///< Amount, count, level or picture kind.
    int rare_ = 0;   ///< Rank in the fortune drawing. Not saved.
};

}  // namespace kabbit::game
