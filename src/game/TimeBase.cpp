/*
 * Turns elapsed wall-clock time into whole steps of an amount, up to its maximum, and estimates
 * the time left. SetMax must come before the other calculations, since calling an empty
 * std::function throws.
 */
#include "game/TimeBase.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "ext/util/Lib.h"
#include "ext/util/LibStreamChecks.h"
#include "library/util/Numeric.h"

namespace kabbit::game {

void TimeBase::SetMax(FuncValue addValue, FuncMax valueMax, FuncMax timeMax) {
    AddValue = std::move(addValue);
    ValueMax = std::move(valueMax);
    TimeMax = std::move(timeMax);
}

void TimeBase::SetValue(float value) {
    value_ = Lib::Clamp(value, 0, ValueMax());
}

int TimeBase::Sec() const {
    return static_cast<int>(Lib::Clamp((TimeMax() - time_) / 1000, INT_MIN, INT_MAX));
}

int TimeBase::NotifySec() const {
    if (IsMax()) return 0;
    // A last step that only partly fits counts in part, so the notice may come a little early.
    const float furtherPeriods = (ValueMax() - value_) / AddValue() - 1;
    // With 3 of 5 and steps of 1, one period follows the current one: (5 - 3) / 1 - 1 = 1.
    if (furtherPeriods <= 0) return Sec();
    return ToInt(Sec() + furtherPeriods * TimeMax() / 1000);
}

void TimeBase::Update() {
    const std::int64_t now = Lib::CurrentTimeMillis();
    const std::int64_t last = std::exchange(lastTime_, now);
    // The first update counts no time, as there is no earlier clock reading to measure from.
    Update(last == 0 ? 0 : now - last);
}

void TimeBase::Update(std::int64_t milliseconds) {
    if (IsMax()) {
        // Time spent full is dropped, so a later refill starts with a whole period.
        time_ = 0;
        return;
    }
    time_ += milliseconds;
    const int period = TimeMax();
    if (time_ <= period) return;
    // With a period of 1000, a time of 2500 gives two steps and keeps 500 for the next.
    const std::int64_t steps = time_ / period;
    time_ %= period;
    SetValue(value_ + AddValue() * steps);
}

void TimeBase::DebugSet(std::int64_t add) {
    time_ = std::max<std::int64_t>(0, time_ + add);
}

void TimeBase::ReadWrite(RecordStream stream) {
    Lib::ReadWriteWithin(stream, value_, 0, Lib::MAX_STORED_COUNT, "a refilling amount");
    Lib::ReadWriteMillis(stream, time_);
    Lib::ReadWriteMillis(stream, lastTime_);
}

}  // namespace kabbit::game
