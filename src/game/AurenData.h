#pragma once

#include <algorithm>

namespace kabbit::game {

/// The prayer gauge, and the ticks left of the gods' blessings.
struct AurenData {
    static constexpr float MaxPoint = 1.0f;

    float Point() const { return point_; }
    void SetPoint(float point) { point_ = std::clamp(point, 0.0f, MaxPoint); }

    void Update() {
        for (int* time : {&unitBoostTime_, &costZeroTime_, &stopTime_, &healTime_}) *time = std::max(*time - 1, 0);
        // A multiplier outlasts its timer by one tick.
        if (--attackUpTime_ < 0) attackUpTime_ = attackUpMul_ = 0;
        if (--buildBoostTime_ < 0) buildBoostTime_ = buildBoostMul_ = 0;
    }

    int unitBoostTime_ = 0;
    int costZeroTime_ = 0;
    int stopTime_ = 0;
    int healTime_ = 0;
    int attackUpTime_ = 0;
    int attackUpMul_ = 0;
    int buildBoostTime_ = 0;
    int buildBoostMul_ = 0;
    float point_ = 0;
    int add_ = 0;          ///< Stored prayers. The gauge rests while there are any.
    bool effect_ = false;  ///< The gauge got a bonus since the last tick.
};

}  // namespace kabbit::game
