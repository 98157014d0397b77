#include "form/menu/MenuBadges.h"

#include <algorithm>

#include "data/Auren.h"
#include "data/ChipModel.h"
#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/ItemData.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "data/TerrainModel.h"
#include "form/MenuForm.h"
#include "game/UserData.h"
#include "main/AppData.h"
#include "main/Xls.h"

namespace kabbit::form::MenuBadges {
namespace {

bool Any(const auto& table, auto test) {
    return std::any_of(table.begin(), table.end(), test);
}

int Count(const auto& table, auto test) {
    return static_cast<int>(std::count_if(table.begin(), table.end(), test));
}

bool HasNewFigure() {
    const auto isNew = [](const auto& record) { return record.getCollection_ && record.collectionNew_; };
    return Any(Xls::EnemyModelList(), [&](const EnemyModel& e) { return !e.isNotResist_ && isNew(e); }) ||
           Any(Xls::FighterModelList(), isNew) || Any(Xls::TerrainModelList(), isNew) || Any(Xls::AurenList(), isNew);
}

bool HasNewPicture() {
    return Any(Xls::EnemyModelList(),
               [](const EnemyModel& e) { return !e.isNotResist_ && e.achieveCount_ >= 1 && e.pictureNew_; }) ||
           Any(Xls::TerrainModelList(), [](const TerrainModel& t) { return t.pictureOpen_ && t.pictureNew_; });
}

bool IsDue(const AchieveBase& achieve) {
    return !achieve.IsAchieveLvMax() && achieve.IsAchieveTermOk();
}

}  // namespace

bool HasNews(int menuId) {
    switch (menuId) {
    case Menu::StageSelect: return Any(Xls::StageDataList(), [](const StageData& s) { return s.open_ && s.IsNew(); });
    case Menu::Shop: return Any(Xls::ShopDataList(), [](const ShopData& s) { return s.find_ && s.new_; });
    case Menu::Collection: return HasNewFigure();
    case Menu::Picture: return HasNewPicture();
    default: return false;
    }
}

int ItemCount() {
    int count = 0;
    for (const ItemData& item : Xls::ItemDataList()) count += std::max(item.Num(), 0);
    return count;
}

int AchieveCount() {
    const auto isReady = [](const AchieveBase& record) { return record.open_ && IsDue(record); };
    const UserData& user = *AppData::GetInstance().user_;
    // Prayers can be claimed like the rest, but they light no badge.
    const std::array<const AchieveBase*, 4> counters{&user.terrainAchieve_, &user.gasAchieve_, &user.waveAchieve_,
                                                     &user.casketAchieve_};
    return Count(Xls::ChipModelList(), isReady) + Count(Xls::FighterModelList(), isReady) +
           Count(Xls::MagicDataList(), isReady) + Count(Xls::StageDataList(), isReady) +
           Count(Xls::EnemyModelList(), [&](const EnemyModel& e) { return e.RegistAchieve() && isReady(e); }) +
           Count(counters, [](const AchieveBase* counter) { return counter->achieveCount_ != 0 && IsDue(*counter); });
}

}  // namespace kabbit::form::MenuBadges
