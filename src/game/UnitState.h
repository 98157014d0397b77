#pragma once

#include <array>
#include <string_view>

namespace kabbit::game {

/// One status effect of a unit, a building or an enemy.
struct UnitState {
    enum Type { TYPE_NONE, TYPE_FREEZE, TYPE_POISON, TYPE_DARK, TYPE_MAX };

    static constexpr int TimeMax = 99;
    static constexpr std::array<std::string_view, TYPE_MAX> Text = {"なし", "凍結", "毒", "闇"};
    static constexpr std::array<int, TYPE_MAX> TYPE_COLOR = {
        0, static_cast<int>(0xFF7070FF), static_cast<int>(0xFFFF1CFF), static_cast<int>(0xFF505050)};

    bool IsActive() const { return time_ > 0; }
    void Set() { time_ = TimeMax; }
    void Update() {
        if (time_ > 0) --time_;
    }

    int type_ = TYPE_NONE;
    int time_ = 0;  ///< Ticks left.
};

}  // namespace kabbit::game
