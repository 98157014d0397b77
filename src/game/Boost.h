#pragma once

#include <cstdint>

#include "Fwd.h"
#include "ext/util/LibStream.h"

namespace kabbit::game {

/// An item's hurrying of a work place or of training. It counts seconds of play, not of the wall clock.
class Boost {
public:
    static constexpr int NO_ITEM = -1;
    static constexpr int DURATION = 900;

    /// Starts over with this item.
    void Active(const ItemData& item);
    bool IsActive() const { return itemId_ != NO_ITEM && activeTime_ > 0; }
    /// Seconds of progress that each tick adds. Needs an item.
    int Value() const;
    /// Spends one tick.
    void Update();

    void ReadWrite(RecordStream stream);

    int itemId_ = NO_ITEM;
    std::int64_t activeTime_ = 0;  ///< Ticks left.
};

}  // namespace kabbit::game
