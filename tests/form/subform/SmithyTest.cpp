/*
 * Plays the equipment screens through taps and long touches at fixed points, then looks at money,
 * pieces, marks and locks. Pieces are put straight into the user's list before a screen opens, and
 * the grid cells are addressed by their position in what that screen lists. Several tests call
 * Restart() before their last checks, so that these see what was saved and not what was merely in
 * memory. One test runs the melting effect by itself, without a screen.
 */
#include "data/ItemData.h"
#include "data/ShopData.h"
#include "form/parts/BlackSmithEffect.h"
#include "library/ui/Graphics.h"
#include "main/Xls.h"
#include "support/MenuFixture.h"

namespace kabbit {
namespace {

/// The screens that show the equipment grid: the smithy, the item enhancement and the equipment sale.
class SmithyTest : public MenuFixture {
protected:
    static constexpr int LONG_TOUCH = 25;

    // Starts from no pieces, a known purse, no level-up items and no enhancement upgrade, so that
    // the exact sums below do not depend on what the fixture's user owns.
    SmithyTest() {
        User().equips_.clear();
        User().SetMoney(1000);
        ItemData::EquipLvup().SetNum(0);
        Xls::ShopDataList()[ShopData::ID_ENHANCE_EQUIP_UP].lv_ = 0;
    }

    // Reflect() appends the piece to the user's list, which is why back() is the new one. The
    // returned pointer shares ownership and keeps the piece alive even after the list drops it.
    static std::shared_ptr<Equip> Give(int model, int lv) {
        Get::Equip(model, lv).Reflect();
        return User().equips_.back();
    }

    // Cells of the first row are 28 points apart, so index 2 is touched at x = 146.
    void TouchCell(int index, int frames = 1) { driver.Hold(90 + 28 * index, 44, frames); }
    void ChooseTarget(int index) {
        TouchCell(index);
        TouchCell(index);
        driver.Wait(10);
    }
    void TapRightButton() { driver.Tap(214, 167); }
};

TEST_F(SmithyTest, MeltingIsSavedAsAWholeWhenItsResultIsClosed) {
    for (const bool closeResult : {false, true}) {
        // Runs only in the first pass. That pass leaves the result open, so its restart brings
        // back the three pieces and 1000 saved here, and the second pass starts from the same
        // state.
        if (!closeResult) {
            Give(0, 1);
            Give(0, 1);
            Give(1, 10);
            AppData::GetInstance().SaveSystem();
        }
        // A weak pointer, because a shared one would keep the material alive and make the
        // expired() check below meaningless.
        const std::weak_ptr<Equip> material = User().equips_[2];
        Open(SubForm::CreateEnhanceEquip(nullptr));
        ChooseTarget(0);
        // The chosen target is no longer listed among the materials, so the two other pieces are
        // now cells 0 and 1.
        TouchCell(0);
        TouchCell(1);
        TapRightButton();
        EXPECT_EQ(User().Money(), 1000 - 75 - 300);
        EXPECT_EQ(User().equips_.size(), 1U);
        EXPECT_FALSE(material.expired()) << "it has yet to fall";

        driver.Wait(200);
        const std::int64_t exp = User().equips_[0]->lvo_.exp_;
        // The materials are worth 600: 100 for the level 1 piece of the target's own model and 500
        // for the level 10 piece of another. The accepted values are 600 times 1, 1.5, 2 and 3.
        EXPECT_TRUE(exp == 600 || exp == 900 || exp == 1200 || exp == 1800) << exp;
        if (closeResult) driver.Tap(160, 146);

        Restart();
        EXPECT_EQ(User().Money(), closeResult ? 625 : 1000);
        EXPECT_EQ(User().equips_.size(), closeResult ? 1U : 3U);
        EXPECT_EQ(User().equips_[0]->lvo_.exp_, closeResult ? exp : 0);
    }
}

TEST_F(SmithyTest, RefusesFinishedTargetsLockedAndSurplusMaterialsAndAnEmptyPurse) {
    Give(0, 50);
    const auto target = Give(1, 49);
    // One point short of level 50, so the first material is already enough and the second is
    // refused as surplus.
    target->lvo_.AddExp(target->lvo_.GetNextExp() - 1);
    User().deckManager_.Set(UnitObj(User().equips_[0]));
    const auto first = Give(2, 45);
    const auto second = Give(3, 1);
    Open(SubForm::CreateEnhanceEquip(nullptr));
    ChooseTarget(0);
    EXPECT_EQ(LastToast(), "これ以上強化できません");

    ChooseTarget(1);
    TouchCell(0);
    EXPECT_TRUE(first->select_) << "neither the target nor the deck's piece is listed before it";
    TouchCell(1);
    EXPECT_FALSE(second->select_);

    // The marked level 45 piece costs more than the 1000 in the purse, so nothing is paid or
    // melted.
    TapRightButton();
    EXPECT_EQ(User().Money(), 1000);
    EXPECT_EQ(User().equips_.size(), 4U);

    // Holding a marked piece locks it and takes its mark away in one go.
    TouchCell(0, LONG_TOUCH);
    EXPECT_TRUE(first->lock_);
    EXPECT_FALSE(first->select_);
    EXPECT_EQ(LastToast(), "ロックされています");
}

TEST_F(SmithyTest, TheBonusIsTruncatedForEachMaterialAndItsTextPlaysFirst) {
    const auto target = Give(0, 1);
    const EquipList materials{Give(1, 1), Give(1, 1)};
    // Each material gives 50 * 1.25 = 62.5, cut to 62 before it is added, which makes 124. Cutting
    // the sum instead would give 125.
    BlackSmithEffect feed(target, materials, 1.25f, EnhanceFont(0, "成功"));
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) feed.Update();
    };
    run(100);
    EXPECT_EQ(target->lvo_.exp_, 0) << "the text waits to be measured";

    Graphics g;
    // One drawing is enough to measure the text; until then the updates bring no experience,
    // however many are run.
    host.Capture([&] { feed.Draw(g, 160, 80); });
    run(150);
    EXPECT_TRUE(feed.IsDone());
    EXPECT_EQ(target->lvo_.exp_, 62 + 62);
}

TEST_F(SmithyTest, ItemsGiveALevelEachUpToTheMaximum) {
    Give(0, 48);
    ItemData::EquipLvup().SetNum(5);
    Open(SubForm::CreateEnhanceEquip(nullptr));
    driver.Tap(160, 106);
    ASSERT_EQ(driver.Screen(), "enhance_item");

    ChooseTarget(0);
    // Five items are owned but only 50 - 48 = 2 levels are missing, so two are spent and three
    // remain.
    driver.Tap(105, 108);
    TapTwice(213, 140);
    Restart();
    EXPECT_EQ(User().equips_[0]->lvo_.lv_, 50) << "left from 1 wraps to the 2 levels that are missing";
    EXPECT_EQ(ItemData::EquipLvup().Num(), 3);
}

TEST_F(SmithyTest, TheSaleTakesOnlyMarkedPiecesAndNeedsASecondTap) {
    for (ShopData* upgrade : ShopData::Types[ShopData::SHOP_SALE_UP]) upgrade->lv_ = 1;
    User().deckManager_.Set(UnitObj(Give(0, 1)));
    const auto locked = Give(1, 1);
    Give(2, 3);
    Give(3, 1);
    Open(SubForm::CreateShopSaleEquip());
    TouchCell(0);
    EXPECT_EQ(LastToast(), "装備中です");
    TouchCell(1);
    // The plain touch marks the piece and the long one locks and unmarks it, so it must survive
    // the sale.
    TouchCell(1, LONG_TOUCH);
    EXPECT_EQ(LastToast(), "ロックされています");
    TouchCell(2);

    TapRightButton();
    EXPECT_EQ(User().Money(), 1000);
    TapRightButton();
    // The sold piece was at index 2 and marked. After the sale the former fourth piece has moved
    // there, so an unmarked one shows that the second tap sold.
    EXPECT_FALSE(User().equips_[2]->select_);
    Restart();
    // 150 is the plain value of a level 3 piece, and 7 is what the sale upgrades add to it.
    EXPECT_EQ(User().Money(), 1000 + 150 + 7);
    ASSERT_EQ(User().equips_.size(), 3U);
    EXPECT_TRUE(User().equips_[1]->lock_);
    EXPECT_EQ(User().equips_[2]->modelId_, 3);
}

TEST_F(SmithyTest, TheSellButtonShowsTheTotalOfWhatIsMarked) {
    Give(0, 1);
    Give(1, 20);
    Open(SubForm::CreateShopSaleEquip());
    // Reads one line of pixels across the button. The capture can be larger than the 320 points of
    // the screen, so the points are scaled first.
    const auto buttonAfterMarking = [this](int cell) {
        TouchCell(cell);
        const platform::Bitmap shot = driver.Capture();
        const int scale = shot.width / 320;
        std::vector<std::uint32_t> middleLine;
        for (int x = 190; x < 240; ++x) middleLine.push_back(shot.Rgb(x * scale, 167 * scale));
        return middleLine;
    };
    const auto one = buttonAfterMarking(0);
    EXPECT_NE(buttonAfterMarking(1), one);
}

}  // namespace
}  // namespace kabbit
