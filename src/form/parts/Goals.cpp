/*
 * Collects pointers to the open records of several tables and to five of the player's own
 * counters, drops those already at their top achievement level, and moves the claimable ones to
 * the front. The pointers lead into the tables and the user data, so the caller owns nothing.
 */
#include "form/parts/Goals.h"

#include <algorithm>
#include <array>

#include "data/ChipModel.h"
#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "data/StageData.h"
#include "form/parts/Current.h"
#include "game/UserData.h"
#include "main/Xls.h"

namespace kabbit::form {

std::vector<AchieveBase*> OpenGoals() {
    UserData& user = User();
    std::vector<AchieveBase*> goals;
    const auto addTable = [&goals](const auto& table) {
        for (AchieveBase& record : table) {
            if (record.open_) goals.push_back(&record);
        }
    };
    addTable(Xls::ChipModelList());
    addTable(Xls::FighterModelList());
    addTable(Xls::MagicDataList());
    for (EnemyModel& e : Xls::EnemyModelList()) {
        // Enemies need a second test besides `open_`, so they can't go through addTable.
        if (e.open_ && e.RegistAchieve()) goals.push_back(&e);
    }
    addTable(Xls::StageDataList());
    for (AchieveBase* counter : std::array<AchieveBase*, 5>{
             &user.terrainAchieve_, &user.gasAchieve_, &user.waveAchieve_, &user.casketAchieve_, &user.aurenAchieve_}) {
        if (counter->achieveCount_ != 0) goals.push_back(counter);
    }
    std::erase_if(goals, [](const AchieveBase* goal) { return goal->IsAchieveLvMax(); });
    // The partition is stable, so within both groups the order in which the tables were added
    // above survives.
    std::stable_partition(goals.begin(), goals.end(), [](const AchieveBase* goal) { return goal->IsAchieveTermOk(); });
    return goals;
}

}  // namespace kabbit::form
