#pragma once

#include "data/BaseData.h"

namespace kabbit::data {

/// One prize of the fortune drawing.
class Gacha : public BaseData {
public:
    static constexpr int TYPE_ITEM = 0;
    static constexpr int TYPE_EQUIP = 1;
    static constexpr int TYPE_MONEY = 2;
    static constexpr int TYPE_PICTURE = 3;

    /// Tickets per drawing.
    static constexpr int Cost = 100;

    /// The ranks' Japanese names and their colours, lowest first.
    static constexpr std::array<std::string_view, 5> RARE_LIST = {"末吉", "小吉", "中吉", "吉", "大吉"};
    static const std::array<int, 5> RARE_COLOR;

    /// Draws one prize: an item for the end of a training, only money with `moneyOnly`, of the top rank with
    /// `daikichi`. Throws when the tables leave nothing to win.
    static Get Choice(bool unitLvupEnd, bool moneyOnly, bool daikichi);

    std::vector<Column> Columns() override;

    int rank_ = 0;
    int type_ = TYPE_ITEM;
    std::vector<int> value_;  ///< [item id], [equipment id] or [least money, most money].
};

}  // namespace kabbit::data
