/*
 * Buys shrine levels by tap and by keyboard, and checks the price, the refusals and the save. A
 * purchase raises one entry of the lv_ of a Work and takes its price from the user's money.
 */
#include "data/ShopData.h"
#include "support/MenuFixture.h"
#include "surface/GameView.h"

namespace kabbit {
namespace {

class CarpenterTest : public MenuFixture {
protected:
    void BuyRow(int row) { TapTwice(160, 41 + 26 * row); }
};

TEST_F(CarpenterTest, OffersOnlyTheBoughtPlaceAndSavesEachLevel) {
    // At level 0 of this upgrade the screen sells levels of the ticket work; the other tests leave
    // it alone and get the money work.
    ShopData::Types[ShopData::SHRINE_UP].front()->lv_ = 0;
    User().work_[Work::TYPE_TICKET].lv_ = {1, 1, 1};
    // Exactly the price of two levels, 50 and then 52, so nothing may be left.
    User().SetMoney(50 + 52);
    Open(SubForm::CreateCarpenter(nullptr));
    BuyRow(Work::Data::TYPE_SPEED);
    BuyRow(Work::Data::TYPE_SPEED);

    Restart();
    EXPECT_EQ(User().work_[Work::TYPE_TICKET].lv_, (std::vector{1, 3, 1}));
    EXPECT_EQ(User().Money(), 0);
}

TEST_F(CarpenterTest, RefusesTheTopLevelAndWhatIsTooDear) {
    Work& shrine = User().work_[Work::TYPE_MONEY];
    shrine.lv_ = {Work::LV_MAX, 1, 1};
    Open(SubForm::CreateCarpenter(nullptr));
    BuyRow(Work::Data::TYPE_ADD);
    EXPECT_EQ(User().Money(), 60000);

    User().SetMoney(49);
    BuyRow(Work::Data::TYPE_STOCK);
    EXPECT_EQ(shrine.lv_, (std::vector{Work::LV_MAX, 1, 1}));
    EXPECT_EQ(User().Money(), 49);
}

TEST_F(CarpenterTest, TheArrowKeysTakeTheHighlightToTheRowThatReturnBuys) {
    Work& shrine = User().work_[Work::TYPE_MONEY];
    shrine.lv_ = {1, 1, 1};
    const ScrollList& list = *Open(SubForm::CreateCarpenter(nullptr)).ScrollLists().front();
    // A single tap only highlights row 0; Return then buys without a second press.
    driver.Tap(160, 41);
    driver.Key(platform::Key::Down);
    EXPECT_TRUE(GameView::CheckMarker(GameView::ID_DRUG_CLICK, list.valueSelect_, Work::Data::TYPE_SPEED));
    driver.Key(platform::Key::Return);
    EXPECT_EQ(shrine.lv_, (std::vector{1, 2, 1}));
}

}  // namespace
}  // namespace kabbit
