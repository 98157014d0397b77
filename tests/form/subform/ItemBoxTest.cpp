/*
 * Sets up an inventory in the shared item table, opens the item box or the sale over it, and
 * checks counts, gauges, money and toasts after taps at fixed positions. Each test leaves one kind
 * of item in stock, so its row is the first and the taps need no search. Results that must be
 * saved are read again after a restart, others straight from the tables.
 */
#include "data/ItemData.h"
#include "data/ShopData.h"
#include "main/Xls.h"
#include "support/MenuFixture.h"

namespace kabbit {
namespace {

constexpr int FIRST_ROW = 42;

/// The screens that list the player's items: the item box and the item sale.
class ItemBoxTest : public MenuFixture {
protected:
    // Returns a reference into the table itself, so a change made through it is what the screens
    // see.
    static ItemData& FirstOf(int type) {
        for (ItemData& item : Xls::ItemDataList()) {
            if (item.type_ == type) return item;
        }
        throw std::logic_error("no such item");
    }

    // Zeroing the other counts first is what puts this item in the first row, which Use relies on.
    static ItemData& OwnOnly(int type, int count) {
        for (ItemData& item : Xls::ItemDataList()) item.SetNum(0);
        FirstOf(type).SetNum(count);
        return FirstOf(type);
    }

    void Use() { TapTwice(100, FIRST_ROW); }

    // The number of frames decides the outcome: 20 is too short to be rewarded, 200 is enough.
    void WatchAd(int frames) {
        Use();
        ASSERT_EQ(driver.Screen(), "reward_ad");
        driver.Wait(frames);
        driver.Tap(160, 146);
        driver.Wait(5);
    }
};

TEST_F(ItemBoxTest, StaminaItemsAreSpentWholeButNotOnAFullGauge) {
    const ItemData& dango = OwnOnly(ItemData::TYPE_STAMINA, 2);
    User().stamina_.SetValue(User().stamina_.ValueMax() - 1);
    Open(SubForm::CreateItemBox(nullptr));
    // One point is missing, so the first item is spent and the second refused: 2 becomes 1.
    Use();
    Use();
    EXPECT_EQ(LastToast(), "スタミナ最大です");
    EXPECT_EQ(dango.Num(), 1);

    User().stamina_.SetValue(0);
    // From an empty gauge the last item is spent; the second use finds nothing, so the gauge holds
    // one item's worth.
    Use();
    Use();
    Restart();
    EXPECT_EQ(FirstOf(ItemData::TYPE_STAMINA).Num(), 0);
    EXPECT_EQ(User().stamina_.Value(), FirstOf(ItemData::TYPE_STAMINA).StaminaValue());
}

TEST_F(ItemBoxTest, ABoostNeedsItsFeatureAndIsNotStacked) {
    const ItemData& bell = OwnOnly(ItemData::TYPE_SHRINE_BOOST, 3);
    ShopData& shrine = Xls::ShopDataList()[ShopData::ID_OPEN_SHRINE];
    shrine.lv_ = 0;
    Open(SubForm::CreateItemBox(nullptr));
    Use();
    EXPECT_EQ(LastToast(), "ショップで" + shrine.Name() + "を購入してください");
    EXPECT_EQ(bell.Num(), 3);

    shrine.lv_ = 1;
    // The first use starts the boost and takes 3 to 2; the second is refused while it runs.
    Use();
    Use();
    EXPECT_TRUE(User().shrineBoost_.IsActive());
    EXPECT_EQ(bell.Num(), 2);
}

TEST_F(ItemBoxTest, ACouponIsSpentOnlyForAWholeAdvertisementWhichEarnsAStamp) {
    const ItemData& coupon = OwnOnly(ItemData::TYPE_AD, 2);
    User().SetTicket(10000);
    Open(SubForm::CreateItemBox(nullptr));
    Use();
    EXPECT_EQ(LastToast(), "これ以上獲得出来ません");

    User().SetTicket(100);
    WatchAd(20);
    EXPECT_EQ(driver.Screen(), "item_box");
    EXPECT_EQ(coupon.Num(), 2);

    WatchAd(200);
    EXPECT_EQ(coupon.Num(), 1);
    EXPECT_EQ(User().Ticket(), 100 + coupon.value_);
    ASSERT_EQ(driver.Screen(), "stamp_sheet");
    driver.Wait(100);
    driver.Tap(160, 158);
    ASSERT_TRUE(driver.WaitFor("item_box"));
    EXPECT_EQ(User().mail_.back().type_, Mail::TYPE_AD);

    Use();
    EXPECT_EQ(driver.Screen(), "item_box") << "the next one has to wait";
    driver.Clock(30);
    Use();
    EXPECT_EQ(driver.Screen(), "reward_ad");
}

TEST_F(ItemBoxTest, TheSaleWrapsItsQuantityAndSellsEvenAtTheMoneyCap) {
    ItemData& tonic = OwnOnly(ItemData::TYPE_STRENGTH, 5);
    // Sets a stale quantity, which opening the sale has to discard.
    tonic.workValue_ = 3;
    User().SetMoney(99990);
    Open(SubForm::CreateShopSaleItem());
    TapTwice(220, 166);
    EXPECT_EQ(tonic.Num(), 5) << "a quantity left from another screen doesn't count";

    // From 0 the first tap wraps to the 5 owned and the second steps to 4, so the sale leaves 1.
    // The money stops at 100000.
    TapTwice(197, FIRST_ROW);
    EXPECT_EQ(tonic.workValue_, 4);
    TapTwice(220, 166);
    TapTwice(220, 166);
    Restart();
    EXPECT_EQ(FirstOf(ItemData::TYPE_STRENGTH).Num(), 1);
    EXPECT_EQ(User().Money(), 100000);
}

}  // namespace
}  // namespace kabbit
