#pragma once

#include "data/BaseData.h"

namespace kabbit::data {

/// Constants shared by event scripts. The table is loaded, but the game has no use for it.
class Common : public BaseData {
public:
    struct Param {
        static constexpr int HP = 0;
        static constexpr int Attack = 1;
        static constexpr int Defence = 2;
        static constexpr int Speed = 3;
        static constexpr int Wise = 4;

        static constexpr std::array<std::string_view, 5> Names = {"HP", "攻撃", "防御", "早さ", "賢さ"};
    };

    struct GetEvent {
        static constexpr int TYPE_MONEY = 0;
    };
};

}  // namespace kabbit::data
