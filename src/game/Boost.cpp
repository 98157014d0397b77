/*
 * Remembers which item is hurrying the work and counts its remaining ticks down.
 */
#include "game/Boost.h"

#include "data/ItemData.h"
#include "main/Xls.h"

namespace kabbit::game {

void Boost::Active(const ItemData& item) {
    itemId_ = item.id_;
    activeTime_ = DURATION;
}

int Boost::Value() const {
    return Xls::ItemDataList()[itemId_].value_;
}

void Boost::Update() {
    // The item is dropped one tick after the count reaches 0. An idle boost passes here too and is
    // put back to 0.
    if (--activeTime_ < 0) *this = {};
}

void Boost::ReadWrite(RecordStream stream) {
    Lib::ReadWrite(stream, itemId_);
    Lib::ReadWrite(stream, activeTime_);
}

}  // namespace kabbit::game
