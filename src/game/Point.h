#pragma once

#include <string>

#include "Fwd.h"

namespace kabbit::game {

/// One of the four resources of a battle.
class Point {
public:
    enum Type { FOOD, WOOD, STONE, MONEY, MAX };

    /// Translated texts by type: the resource's name, and what raising its level does.
    static std::string Names(int type);
    static std::string Explain(int type);

    explicit Point(int type) : type_(type) {}

    float Value() const { return value_; }
    /// Clamps to the capacity.
    void SetValue(float value);
    void Add(float amount) { SetValue(value_ + amount); }
    float ValueMax() const;
    bool IsValueMax() const { return ValueMax() <= value_; }
    std::string Name() const { return Names(type_); }

    int type_;
    float value_ = 0;
    int lv_ = 1;
    bool effect_ = false;  ///< A building added to it in this tick.
};

}  // namespace kabbit::game
