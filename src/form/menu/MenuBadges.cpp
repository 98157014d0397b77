/*
 * Answers what the main menu's badges should show by scanning the master tables and the current
 * user's records at each call. Nothing is cached and nothing is marked as seen here, so an answer
 * changes as soon as the underlying flags do. The yes-or-no questions share one search helper that
 * stops at the first match, and the two counts go through their whole list.
 */
#include "form/menu/MenuBadges.h"

#include <algorithm>

#include "data/Auren.h"
#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/ItemData.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "data/TerrainModel.h"
#include "form/MenuForm.h"
#include "form/parts/Current.h"
#include "form/parts/Goals.h"
#include "game/UserData.h"
#include "main/Xls.h"

namespace kabbit::form::MenuBadges {
namespace {

bool Any(const auto& table, auto test) {
    return std::any_of(table.begin(), table.end(), test);
}

bool HasNewFigure() {
    // Generic, because it serves four record types that have these two flags in common. A record
    // has to be obtained as well as new.
    const auto isNew = [](const auto& record) { return record.getCollection_ && record.collectionNew_; };
    // Enemies with `isNotResist_` set are left out here and in `HasNewPicture`, so they can't
    // light either badge.
    return Any(Xls::EnemyModelList(), [&](const EnemyModel& e) { return !e.isNotResist_ && isNew(e); }) ||
           Any(Xls::FighterModelList(), isNew) || Any(Xls::TerrainModelList(), isNew) || Any(Xls::AurenList(), isNew);
}

bool HasNewPicture() {
    return Any(Xls::EnemyModelList(),
               [](const EnemyModel& e) { return !e.isNotResist_ && e.achieveCount_ >= 1 && e.pictureNew_; }) ||
           Any(Xls::TerrainModelList(), [](const TerrainModel& t) { return t.pictureOpen_ && t.pictureNew_; });
}

}  // namespace

bool HasNews(int menuId) {
    switch (menuId) {
    case Menu::StageSelect: return Any(Xls::StageDataList(), [](const StageData& s) { return s.open_ && s.IsNew(); });
    case Menu::Shop: return Any(Xls::ShopDataList(), [](const ShopData& s) { return s.find_ && s.new_; });
    case Menu::Collection: return HasNewFigure();
    case Menu::Picture: return HasNewPicture();
    // Any other menu id has no news, so callers may ask for every entry.
    default: return false;
    }
}

bool HasNewUnit() {
    return Any(Xls::FighterModelList(), [](const FighterModel& unit) { return unit.open_ && unit.new_; });
}

bool HasNewEquip() {
    return Any(User().equips_, [](const auto& piece) { return piece->new_; });
}

int ItemCount() {
    int count = 0;
    // A negative number counts as none instead of lowering the total: 3, -1 and 2 give 5.
    for (const ItemData& item : Xls::ItemDataList()) count += std::max(item.Num(), 0);
    return count;
}

int AchieveCount() {
    // Prayers can be claimed like the rest, but they light no badge.
    const auto lightsBadge = [](const AchieveBase* goal) {
        // Compares addresses, not contents, so it works as long as `OpenGoals` lists the user's
        // own object and not a copy.
        return goal->IsAchieveTermOk() && goal != &User().aurenAchieve_;
    };
    return static_cast<int>(std::ranges::count_if(OpenGoals(), lightsBadge));
}

}  // namespace kabbit::form::MenuBadges
