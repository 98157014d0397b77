#pragma once

#include <string>
#include <vector>

#include "Fwd.h"

namespace kabbit::form {

/// One line of the battle status: a lasting effect of the upgrades and the figures, in words.
struct BattleStateInfo {
    static constexpr int TYPE_NONE = -1;
    /// The line shows the icon of the upgrade `id_`.
    static constexpr int TYPE_SHOP = 0;

    /// The player's status as it is now.
    static std::vector<BattleStateInfo> List();

    int type_ = TYPE_NONE;
    int id_ = -1;
    std::string title_;
    std::string value_;
};

}  // namespace kabbit::form
