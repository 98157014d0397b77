/*
 * Builds achievement counters out of two fixed texts, a name and a goal template, which small
 * subclasses hand up without adding state of their own. The name passes through the language
 * lookup on each call, while the template is returned as written.
 */
#pragma once

#include <string>

#include "data/AchieveBase.h"
#include "library/util/Language.h"

namespace kabbit::game {

/// An achievement counter that belongs to the player rather than to a record of the tables.
class UserAchieve : public AchieveBase {
public:
    std::string Name() const override { return Language::LT(name_); }
    std::string Explain() const override { return {}; }
    float SortValue() const override { return 0; }

protected:
    // Keeps the pointers without copying the text, so pass string literals or other text that
    // outlives the object.
    UserAchieve(const char* name, const char* goal) : name_(name), goal_(goal) {}

    std::string_view AchieveTemplate() const override { return goal_; }

private:
    const char* name_;
    const char* goal_;
};

struct TerrainAchieve : UserAchieve {
    TerrainAchieve() : UserAchieve("地形", "<0>を<1>回撤去") {}
};

struct GasAchieve : UserAchieve {
    GasAchieve() : UserAchieve("ガス", "<0>を<1>回除去") {}
};

struct WaveAchieve : UserAchieve {
    WaveAchieve() : UserAchieve("波", "<0>を<1>回除去") {}
};

struct CasketAchieve : UserAchieve {
    CasketAchieve() : UserAchieve("宝箱", "<0>を<1>回獲得") {}
};

struct AurenAchieve : UserAchieve {
    AurenAchieve() : UserAchieve("神様", "<0>に<1>回祈った") {}
};

}  // namespace kabbit::game
