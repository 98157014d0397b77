#pragma once

#include <array>
#include <vector>

#include "ext/ui/TLText.h"
#include "game/TimeBase.h"

namespace kabbit::game {

/// A work place that earns while the player is away: the shrine's offering box or the part-time job.
class Work : public TimeBase {
public:
    static constexpr int TYPE_MONEY = 0;   ///< The shrine.
    static constexpr int TYPE_TICKET = 1;  ///< The part-time job.
    static constexpr int TYPE_MAX = 2;
    static constexpr int LV_MAX = 99;

    /// One of the three parameters that the carpenter raises, from level 1 to `LV_MAX`.
    struct Data {
        static constexpr int TYPE_ADD = 0;
        static constexpr int TYPE_SPEED = 1;
        static constexpr int TYPE_STOCK = 2;
        static constexpr int COUNT = 3;

        static const std::array<TLText, COUNT>& List();
        static const std::array<TLText, COUNT>& Explain();

        int min_;
        int max_;
    };

    /// Amount per period, period in minutes and cap.
    static constexpr std::array<std::array<Data, Data::COUNT>, TYPE_MAX> Table{{
        {{{50, 1000}, {30, 5}, {1000, 50000}}},
        {{{25, 250}, {30, 5}, {500, 5000}}},
    }};
    static const std::array<TLText, TYPE_MAX>& List();

    Work() : Work(TYPE_MONEY) {}
    explicit Work(int type);
    // The rules refer to this object, so a copy binds its own.
    Work(const Work& other);
    Work& operator=(const Work& other);

    /// Whether the shop has opened this place.
    bool IsOpen() const;

    /// The parameter at its current level; the period is in milliseconds.
    float GetLvParam(int dataType) const;
    float Add() const { return GetLvParam(Data::TYPE_ADD); }
    int VMax() const { return static_cast<int>(GetLvParam(Data::TYPE_STOCK)); }
    int TMax() const { return static_cast<int>(GetLvParam(Data::TYPE_SPEED)); }

    int LvupCost(int costType) const;
    bool IsLvMax(int type) const { return lv_.at(type) >= LV_MAX; }

    void ReadWrite(RecordStream stream);

    int type_;
    std::vector<int> lv_ = std::vector<int>(Data::COUNT, 1);

private:
    void BindRules();
};

}  // namespace kabbit::game
