#pragma once

#include <cstdint>
#include <functional>

#include "Fwd.h"
#include "ext/util/LibStream.h"

namespace kabbit::game {

/// An amount that refills on the wall clock, a step every period, also while the game is closed.
class TimeBase {
public:
    using FuncValue = std::function<float()>;
    using FuncMax = std::function<int()>;

    /// Binds the three rules. They are not saved, so the owner binds them again after a load.
    void SetMax(FuncValue addValue, FuncMax valueMax, FuncMax timeMax);

    float Value() const { return value_; }
    void SetValue(float value);
    bool IsMax() const { return value_ >= ValueMax(); }

    /// Seconds until the next step.
    int Sec() const;
    /// Seconds until the amount is full; 0 when it is.
    int NotifySec() const;

    /// Catches up with the wall clock.
    void Update();
    void Update(std::int64_t milliseconds);
    void DebugSet(std::int64_t add);

    void ReadWrite(RecordStream stream);

    FuncValue AddValue;  ///< The amount of one step.
    FuncMax ValueMax;
    FuncMax TimeMax;  ///< The period in milliseconds.
    float value_ = 0;
    std::int64_t time_ = 0;      ///< Milliseconds into the period; negative after the clock was set back.
    std::int64_t lastTime_ = 0;  ///< Wall clock at the last update; 0 before the first.
};

class Stamina : public TimeBase {};

}  // namespace kabbit::game
