/*
 * Makes one deal on each of six menu screens and restarts at once. Belongings is taken before the
 * deal, after it and after the restart: the first two must differ, and the last two must be equal.
 * A deal that wasn't saved, or was applied again on loading, breaks that equality.
 */
#include <functional>

#include "data/ItemData.h"
#include "data/ShopData.h"
#include "main/Xls.h"
#include "support/MenuFixture.h"

namespace kabbit {
namespace {

/// Everything that changes hands in the menus.
struct Belongings {
    static Belongings Of(const UserData& user) {
        // The braces fill the first four members in the order of their declaration, so moving a
        // member means changing this line too.
        Belongings now{user.Money(), user.Ticket(), user.stamina_.Value(), user.mail_.size()};
        for (const ItemData& item : Xls::ItemDataList()) now.items.push_back(item.Num());
        for (const ShopData& upgrade : Xls::ShopDataList()) now.upgrades.push_back(upgrade.lv_);
        for (const auto& piece : user.equips_) now.pieces.emplace_back(piece->modelId_, piece->lvo_.lv_);
        // Sorted, so that two snapshots compare equal whatever order the pieces are held in.
        std::ranges::sort(now.pieces);
        return now;
    }

    bool operator==(const Belongings&) const = default;

    float money;
    float tickets;
    float stamina;
    std::size_t mails;
    std::vector<int> items;
    std::vector<int> upgrades;
    std::vector<std::pair<int, int>> pieces;
};

using DealsTest = MenuFixture;

TEST_F(DealsTest, QuittingRightAfterADealLosesNothingAndDoublesNothing) {
    struct Deal {
        const char* name;
        std::function<SubForm::Ptr()> screen;
        std::vector<std::pair<float, float>> taps;
    };
    const Deal deals[] = {
        {"purchase", [] { return SubForm::CreateShop(nullptr); }, {{160, 62}, {70, 45}, {70, 45}}},
        {"sale", SubForm::CreateShopSaleItem, {{197, 42}, {220, 166}, {220, 166}}},
        {"drawing", [] { return SubForm::CreateGacha(nullptr); }, {{220, 142}}},
        {"enhancement", SubForm::CreateEnhanceItem, {{90, 44}, {90, 44}, {214, 140}}},
        {"claim", [] { return SubForm::CreateMail(nullptr); }, {{120, 45}, {120, 45}}},
        {"item use", [] { return SubForm::CreateItemBox(nullptr); }, {{100, 114}, {100, 114}}},
    };
    for (const Deal& deal : deals) {
        SCOPED_TRACE(deal.name);
        // The item box's fourth row is to be the stamina item, whatever has been sold before.
        for (ItemData& item : Xls::ItemDataList()) item.SetNum(5);
        // Fixes the starting point on disk. If the deal failed to save, the restart would come
        // back to this state and the last comparison would fail.
        AppData::GetInstance().SaveSystem();
        const Belongings before = Belongings::Of(User());
        Open(deal.screen());
        for (const auto& [x, y] : deal.taps) driver.Tap(x, y);
        const Belongings after = Belongings::Of(User());
        // Proves that the taps hit something; without it a moved button would let the test pass
        // without a deal.
        EXPECT_NE(after, before);

        Restart();
        EXPECT_EQ(Belongings::Of(User()), after);
    }
}

}  // namespace
}  // namespace kabbit
