#pragma once

#include "game/UserData.h"
#include "library/graph/Graph.h"
#include "main/AppData.h"

namespace kabbit::game::enemy {

/// The difficulty the player chose for this stage.
inline int EnemyAddLv() {
    return AppData::GetInstance().user_->enemyAddLv_;
}

/// `easiest` at difficulty 0 and `hardest` at the highest there is.
inline int ByDifficulty(int easiest, int hardest) {
    return Graph::Easing(easiest, hardest, UserData::EnemyAddLvFull(), EnemyAddLv(), 0);
}

}  // namespace kabbit::game::enemy
