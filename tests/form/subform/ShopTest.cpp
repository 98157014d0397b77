/*
 * Prepares levels, prices and money in the shared goods table, then buys through the shop screen
 * or directly through the goods code. The listing decides where a cell lies, so a purchase first
 * looks up its position there and then scrolls and taps. Success is read from levels, money,
 * sounds and the screen on top, and after a restart where saving matters.
 */
#include <algorithm>

#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "form/FormManager.h"
#include "form/parts/ShopGoods.h"
#include "main/Xls.h"
#include "support/MenuFixture.h"

namespace kabbit {
namespace {

// Both lookups are checked and throw when the type or the position doesn't exist. The result
// refers to the shared record, so changes last for the whole test.
ShopData& Goods(int type, int nth = 0) {
    return *ShopData::Types.at(type).at(nth);
}

/// The shop on a late save, except that nothing can be sold yet: it opens on its list.
class ShopTest : public MenuFixture {
protected:
    ShopTest() { Goods(ShopData::SHOP_SALE).lv_ = 0; }

    static ShopData& NextHire() { return *ShopData::Types.at(ShopData::UNIT_OPEN).back(); }
    static ScrollList& List() {
        return *dynamic_cast<SubForm&>(*FormManager::GetInstance().GetTopForm()).ScrollLists().front();
    }

    /// Scrolls the cell of `s` into view, and taps it twice.
    void Buy(const ShopData& s) {
        // The goods must be listed, or the index points past the last cell.
        const auto listed = ShopGoods::Listed();
        const int index = static_cast<int>(std::ranges::find(listed, &s) - listed.begin());
        List().Set(index);
        // A frame passes so that the camera has settled before its position is read.
        driver.Wait();
        // Four cells make a row: index 6 is column 2 of row 1, so the tap goes to x 188 and y 90,
        // less the scrolled distance.
        TapTwice(70 + 59 * (index % 4), 45 + 45 * (index / 4) - List().Camera());
    }

    void TapBack() { driver.Tap(160, 168); }
    // The view of a new member has its own back button, higher up than the shop's.
    void TapBackAfterJoining() { driver.Tap(160, 144); }
};

TEST_F(ShopTest, ListsUpgradesByTypeThenHiresByPriceThenWhatIsSoldOut) {
    // Starts from nothing bought and nothing found, so that what is listed follows from the marks
    // set below.
    for (ShopData& s : Xls::ShopDataList()) {
        s.lv_ = 0;
        s.find_ = false;
    }
    ShopData& soldOut = Goods(ShopData::HIGH_SPEED);
    ShopData& hired = Goods(ShopData::UNIT_OPEN, 3);
    soldOut.lv_ = hired.lv_ = 1;
    const std::vector found{&Goods(ShopData::PARAM_ATK_UP), &Goods(ShopData::PARAM_ATK_UP, 1),
                            &Goods(ShopData::PARAM_HP_UP)};
    // The HP goods have a lower id than the second ATK goods. A list sorted by id would put them
    // the other way round, so the test can tell the two orders apart.
    ASSERT_LT(found[2]->id_, found[1]->id_);
    for (ShopData* s : {found[0], found[1], found[2], &soldOut}) s->find_ = true;
    // At a price of 1 this hire has to come first among the hires.
    NextHire().cost_ = {1};

    const auto listed = ShopGoods::Listed();
    // Four goods were marked as found, and all hires are listed without a mark, including the one
    // already hired.
    ASSERT_EQ(listed.size(), 4 + ShopData::Types[ShopData::UNIT_OPEN].size());
    EXPECT_EQ(std::vector(listed.begin(), listed.begin() + 3), found);
    EXPECT_EQ(listed[3], &NextHire());
    EXPECT_EQ(std::vector(listed.end() - 2, listed.end()), (std::vector{&soldOut, &hired}));
}

TEST_F(ShopTest, APurchaseMayTakeTheLastCoinAndIsSavedAtOnce) {
    ShopData& decks = Goods(ShopData::MY_SET);
    const int level = decks.lv_;
    const std::size_t count = User().deckManager_.list_.size();
    // Exactly the price, so a check for more money than needed would refuse the purchase.
    User().SetMoney(decks.Cost());
    Open(SubForm::CreateShop(nullptr));
    Buy(decks);
    EXPECT_TRUE(Heard("se_pi4"));

    Restart();
    EXPECT_EQ(User().Money(), 0);
    EXPECT_EQ(Goods(ShopData::MY_SET).lv_, level + 1);
    EXPECT_EQ(User().deckManager_.list_.size(), count + 1);
}

TEST_F(ShopTest, EachStampCardStartsItsOwnSheet) {
    // With both sheets gone, a purchase that starts the wrong one shows up.
    User().dailyStampSheet_.reset();
    User().adStampSheet_.reset();
    Goods(ShopData::DAILY_BONUS).lv_ = Goods(ShopData::AD_STAMP_CARD).lv_ = 0;

    ShopGoods::Buy(Goods(ShopData::DAILY_BONUS));
    EXPECT_EQ(User().dailyStampSheet_.value().type_, StampSheet::TYPE_DAILY);
    EXPECT_FALSE(User().adStampSheet_);
    ShopGoods::Buy(Goods(ShopData::AD_STAMP_CARD));
    EXPECT_EQ(User().adStampSheet_.value().type_, StampSheet::TYPE_AD);
}

TEST_F(ShopTest, RefusesInSilence) {
    ShopData& tooDear = Goods(ShopData::EQUIP_SLOT_UP);
    ShopData& tooHard = Goods(ShopData::PARAM_HP_UP, 2);
    ASSERT_FALSE(tooHard.CheckTermDifficult(ShopData::TotalDifficulty()));
    tooHard.find_ = true;
    NextHire().find_ = false;
    // Covers the dearer of these two, so money can't be why they are refused: one fails its
    // difficulty condition, the other hasn't been found. The slot goods cost one more than the
    // player has.
    const float money = std::max(tooHard.Cost(), NextHire().Cost());
    tooDear.cost_.at(tooDear.lv_) = static_cast<int>(money) + 1;
    User().SetMoney(money);

    Open(SubForm::CreateShop(nullptr));
    for (const ShopData* s : {&tooDear, &tooHard, &NextHire(), &Goods(ShopData::HIGH_SPEED)}) {
        const int level = s->lv_;
        Buy(*s);
        EXPECT_EQ(s->lv_, level) << s->Name();
    }
    EXPECT_EQ(User().Money(), money);
    EXPECT_FALSE(Heard("se_pi4"));
}

TEST_F(ShopTest, AHireJoinsEvenWhenItsCellWasDraggedOutOfView) {
    NextHire().find_ = true;
    Open(SubForm::CreateShop(nullptr));
    const auto listed = ShopGoods::Listed();
    List().Set(static_cast<int>(std::ranges::find(listed, &NextHire()) - listed.begin()));
    // Set selected the hire and scrolled to it; moving the camera back leaves it selected but
    // below the last visible cell.
    List().SetCamera(0);
    driver.Wait(2);
    ASSERT_GT(List().Select(), List().End());

    // The key buys what is selected, whether it is in view or not.
    driver.Key(platform::Key::Return);
    EXPECT_TRUE(Xls::FighterModelList()[NextHire().unitId_].open_);
    EXPECT_TRUE(Heard("se_bonus3"));
    TapBack();
    EXPECT_EQ(driver.Screen(), "shop") << "no way out during the animation";

    // Once the animation is over, the first button closes the view of the new member and leaves
    // the shop open; the second leaves the shop.
    driver.Wait(150);
    TapBackAfterJoining();
    EXPECT_EQ(driver.Screen(), "shop");
    TapBack();
    EXPECT_EQ(driver.Screen(), "title");
}

TEST_F(ShopTest, TheChoiceBoxLeadsToTheCountersAndOnlySeenGoodsStopBeingNew) {
    // With the sale available, the shop opens on a choice between buying and selling instead of
    // the list.
    Goods(ShopData::SHOP_SALE).lv_ = 1;
    ShopData& seen = *ShopGoods::Listed().front();
    // Cell 20 lies in the sixth row, which isn't scrolled into view here.
    ShopData& unseen = *ShopGoods::Listed().at(20);
    seen.new_ = unseen.new_ = true;
    Open(SubForm::CreateShop(nullptr));

    driver.Tap(160, 62);
    // The mark stays while the list is open and goes when it is left.
    EXPECT_TRUE(seen.new_);
    TapBack();
    EXPECT_FALSE(seen.new_);
    EXPECT_TRUE(unseen.new_);
    ASSERT_EQ(driver.Screen(), "shop");
    driver.Tap(160, 90);
    EXPECT_EQ(driver.Screen(), "shop_sale");
}

TEST_F(ShopTest, OpeningAFeatureReturnsToTheMainMenuWithItsEntrySelected) {
    // Takes the feature away from the late save, so that it is for sale again.
    Goods(ShopData::OPEN_STRENGTH).lv_ = 0;
    driver.StartGame();
    driver.Wait(60);
    driver.Tap(50, 99);
    driver.Wait(30);
    ASSERT_EQ(driver.Screen(), "shop");

    Buy(Goods(ShopData::OPEN_STRENGTH));
    ASSERT_TRUE(driver.WaitFor("main_menu", 40));
    // No arrow key is pressed first, so reaching the training proves that the new entry was
    // already selected.
    driver.Key(platform::Key::Return);
    EXPECT_EQ(driver.Screen(), "training");
}

}  // namespace
}  // namespace kabbit
