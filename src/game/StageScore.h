#pragma once

#include <vector>

namespace kabbit::game {

/// What happened during one day, for the collection and the achievements. The lists are indexed by record id.
struct StageScore {
    /// All zero, with lists as long as the tables.
    static StageScore Create();

    std::vector<int> buildCount_;
    std::vector<int> unitCount_;
    std::vector<int> magicCount_;
    std::vector<int> enemyCount_;
    std::vector<int> terrainCount_;
    int terrain_ = 0;
    int gas_ = 0;
    int wave_ = 0;
    int casket_ = 0;
    int auren_ = 0;
};

}  // namespace kabbit::game
