#pragma once

#include <cstdint>
#include <vector>

#include "Fwd.h"
#include "ext/util/LibStream.h"

namespace kabbit::game {

/// A card of ten prizes, stamped once a day or once for every advertisement watched.
class StampSheet {
public:
    static constexpr int TYPE_AD = 0;
    static constexpr int TYPE_DAILY = 1;
    static constexpr int STAMP_COUNT = 10;

    /// One prize. Its mark gets a random offset and tilt, so that the card looks stamped by hand.
    struct Sheet {
        Sheet();

        ItemData& Item() const;
        void ReadWrite(RecordStream stream);

        int itemId_ = 0;
        bool isGet_ = false;
        int ofsX_;
        int ofsY_;
        int angle_;
    };

    /// An empty card to load into.
    StampSheet() = default;
    explicit StampSheet(int type);

    /// Draws ten new prizes. They repeat only when fewer than ten items qualify.
    void Reset();
    /// The shop record that sells this card; null for an unknown type.
    ShopData* Shop() const;

    void ReadWrite(RecordStream stream);

    int type_ = TYPE_AD;
    std::vector<Sheet> sheet_;
    std::int64_t lastGetTime_ = 0;  ///< Date of the last stamp as yyyyMMdd; 0 before the first.
};

}  // namespace kabbit::game
