#pragma once

#include <vector>

#include "Fwd.h"

namespace kabbit::ext::ui {

/// Auto-repeat for held touch areas: an area fires when it is pushed, pauses, and then fires on every event.
class RepeatList {
public:
    /// Takes each event on a repeating area, and returns whether the area fires.
    bool OnTouchEvent(const TouchEvent& e);
    /// True once when the area is pushed, and again for as long as it is held past the pause.
    bool IsPush(int valueId, int value);

private:
    struct RepeatInfo {
        int valueId = 0;
        int value = 0;
        /// Events since the push.
        int wait_ = 0;
        /// `IsPush` has yet to report the push.
        bool onePush_ = true;
    };

    std::vector<RepeatInfo>::iterator Find(int valueId, int value);

    std::vector<RepeatInfo> held_;
};

}  // namespace kabbit::ext::ui
