/*
 * Works the debug menu through its keys and buttons and checks that the rows change the user data
 * and the master lists they stand for. A row is selected by its index in the first scroll list and
 * then struck with a key, either in place or inside the sub-list it opens. Edits act on the data
 * in memory at once, and the save is written on the way out of the screen.
 */
#include "data/EnemyModel.h"
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/ItemData.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "data/TerrainModel.h"
#include "form/DebugForm.h"
#include "main/Xls.h"
#include "support/MenuFixture.h"

namespace kabbit {
namespace {

using platform::Key;

class DebugFormTest : public MenuFixture {
protected:
    // clang-format off
    enum Row {
        // The values are used as row indexes, so their order has to match the rows of the menu.
        MONEY, TICKETS, STAMINA, TIME, EQUIP, MAIL, ITEM, STAGE, UNIT_OPEN, UNIT_LV, STOCK, PICTURE, COLLECTION, BUY_ALL,
        BEST_EQUIP
    };
    // clang-format on

    void Strike(Row row, Key key) {
        screen.ScrollLists().at(0)->Set(row);
        driver.Key(key);
    }

    /// Strikes a key on the first row of a sub-list.
    void StrikeInside(Row row, Key key) {
        // Return opens the sub-list, and the button at the end goes back to the main list, ready
        // for the next row.
        Strike(row, Key::Return);
        driver.Key(key);
        driver.TapText("戻る");
    }

    DebugForm& screen = Open(std::make_shared<DebugForm>());
};

TEST_F(DebugFormTest, EachRowEditsWhatItNames) {
    const float stamina = User().stamina_.Value();
    Strike(MONEY, Key::Left);
    Strike(TICKETS, Key::Right);
    Strike(STAMINA, Key::Left);
    EXPECT_EQ(User().Money(), 59000);
    EXPECT_EQ(User().Ticket(), 5200);
    EXPECT_EQ(User().stamina_.Value(), stamina - 1);

    const int pieces = static_cast<int>(User().equips_.size());
    for (const Row row : {STAGE, STOCK, PICTURE, BUY_ALL, BEST_EQUIP}) Strike(row, Key::Return);
    for (const StageData& stage : Xls::StageDataList()) EXPECT_TRUE(stage.open_ && stage.clear_.back());
    for (const ShopData& upgrade : Xls::ShopDataList()) EXPECT_TRUE(upgrade.find_ && upgrade.IsLvMax());
    for (const EnemyModel& e : Xls::EnemyModelList()) EXPECT_GT(e.achieveCount_, 0);
    // Between them the rows struck above add one piece for every entry in the equipment table.
    EXPECT_EQ(std::ssize(User().equips_), pieces + Xls::EquipDataList().Length());

    // The row flips the whole collection: the first strike clears it and the second fills it
    // again.
    for (const bool owned : {false, true}) {
        Strike(COLLECTION, Key::Return);
        for (const TerrainModel& terrain : Xls::TerrainModelList()) EXPECT_EQ(terrain.getCollection_, owned);
    }
}

TEST_F(DebugFormTest, TheTimeSkipHoldsAnyNumberOfHours) {
    Strike(TIME, Key::Left);
    EXPECT_TRUE(driver.FindText("1時間追加"));
    // Held on the right arrow, up to where the milliseconds no longer fit 32 bits.
    driver.Press(244, 100);
    // 600 hours are 2,160,000,000 milliseconds, above the 32-bit limit of 2,147,483,647, while 596
    // hours would still fit. The frame limit ends the test if the number never gets there.
    for (int frames = 0; !driver.FindText("600時間追加"); ++frames) ASSERT_LT(frames, 5000);
    driver.Release();
    // Changing the number does nothing to the stamina yet. Return applies it.
    ASSERT_FALSE(User().stamina_.IsMax());
    driver.Key(Key::Return);
    EXPECT_TRUE(User().stamina_.IsMax());
}

TEST_F(DebugFormTest, TheSubListsAddToggleAndWrapAround) {
    const std::size_t pieces = User().equips_.size();
    const std::size_t mails = User().mail_.size();
    FighterModel& unit = Xls::FighterModelList()[0];
    ItemData& item = Xls::ItemDataList()[0];
    // Both values start at their lower end, so Left has to wrap to the top and Right has to wrap
    // back.
    unit.baseLv_ = 1;
    item.SetNum(0);

    for (const Row row : {EQUIP, MAIL, UNIT_OPEN}) StrikeInside(row, Key::Return);
    EXPECT_EQ(User().equips_.size(), pieces + 1);
    EXPECT_EQ(User().mail_.size(), mails + 1);
    EXPECT_FALSE(unit.open_);

    for (const Row row : {ITEM, UNIT_LV}) StrikeInside(row, Key::Left);
    EXPECT_EQ(item.Num(), 99);
    EXPECT_EQ(unit.baseLv_, ShopData::StrengthMax());
    for (const Row row : {ITEM, UNIT_LV}) StrikeInside(row, Key::Right);
    EXPECT_EQ(item.Num(), 0);
    EXPECT_EQ(unit.baseLv_, 1);
}

TEST_F(DebugFormTest, OnlyLeavingTheScreenSaves) {
    // Reads the file anew on each call, so the results can be compared over time.
    const auto saved = [this] { return platform::ReadWholeFile(temp.Path() + "/Save/0"); };
    const auto before = saved();
    // The new mail exists in memory, yet the file must stay the same until the screen is left.
    StrikeInside(MAIL, Key::Return);
    EXPECT_EQ(saved(), before);
    driver.TapText("戻る");
    EXPECT_EQ(driver.Screen(), "title");
    EXPECT_NE(saved(), before);
}

}  // namespace
}  // namespace kabbit
