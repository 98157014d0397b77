/*
 * Checks the player's state around a battle day: the resources and gauge it starts with, the slots
 * of the menu, and the record that carries values over to the next day. Tests set up levels,
 * carried values or equipment, call InitGame or the fixture's NewDay, and read the result.
 * InitGame(false) continues from the carried values, while InitGame(true) fills the resources to
 * their limits.
 */
#include "data/EquipData.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "library/io/InputStream.h"
#include "library/io/OutputStream.h"
#include "support/BattleFixture.h"

namespace kabbit {
namespace {

using PlayerDataTest = BattleFixture;

TEST_F(PlayerDataTest, ADayStartsFromTheCarriedValuesOrFilled) {
    const Equip& piece = Carry(EquipData::TYPE_MAGIC, MagicData::TYPE_HEAL);
    user().equipStocks_.emplace_back(piece).time_ = 40;
    // No equipment has this id, so starting the day has to get past a stock entry that matches
    // nothing.
    user().equipStocks_.emplace_back().id_ = 9999;
    player().pointLv_ = {2, 1, 1, 3};
    player().stagePoint_ = {3, 99, 4, 5000};
    player().aurenClearPoint_ = 0.25f;

    player().InitGame(false);
    // Carried amounts are cut to the limit of their level: 99 wood becomes 10 and 5000 money
    // becomes 1000, while 3 food and 4 stone fit and stay.
    EXPECT_EQ((std::array{player().Food(), player().Wood(), player().Stone(), player().Money()}),
              (std::array<float, 4>{3, 10, 4, 1000}));
    EXPECT_EQ(player().AurenRatio(), 0.25f);
    EXPECT_EQ(piece.magicTime_, 40);

    player().InitGame(true);
    EXPECT_EQ(player().Food(), 12);
    EXPECT_TRUE(player().IsAurenMax());
    EXPECT_TRUE(piece.IsMagicEnable());

    // A pending addition outweighs the fill: the gauge begins at 0 and is still there ten ticks
    // later.
    player().aurenClearAdd_ = 2;
    player().InitGame(true);
    Tick(10);
    EXPECT_EQ(player().AurenRatio(), 0);
    EXPECT_EQ(player().auren_.add_, 2);
}

TEST_F(PlayerDataTest, TheStartBonusCountsOnTheFirstDayAfterARestart) {
    const Equip& piece = Carry(EquipData::TYPE_START_BONUS);
    // Clears the summed equipment effects, so InitGame has to work them out again from the carried
    // piece.
    user().equipEffect_.Reset();
    player().InitGame(false);
    // Keeps the next comparison from passing with zero on both sides.
    EXPECT_GT(player().Food(), 0);
    EXPECT_FLOAT_EQ(player().Food(), piece.ValueF());
}

TEST_F(PlayerDataTest, SlotsOutliveARebuiltForceAndASoldPiece) {
    // Copied into a string because the piece itself is removed below.
    const std::string name = Carry(EquipData::TYPE_MAGIC, MagicData::TYPE_HEAL).Model().Name();
    NewDay();
    user().equips_.clear();
    user().deckManager_.list_[0].Adjust();
    PlayerData::GetFormation();
    EXPECT_EQ(player().menu_[FORCE_EQUIPS][0].Piece()->Model().Name(), name);
}

TEST_F(PlayerDataTest, TheGaugeFillsInSixDaysOrFiveWhenUpgraded) {
    // Both counts come to about 5939 ticks for each day in the test's name: 35635 / 6 and 29695 /
    // 5.
    for (const auto& [level, ticks] : {std::pair{0, 35635}, {5, 29695}}) {
        Buy(ShopData::YURANE_PRAY_UP, level);
        // The previous round left the gauge full, so it has to be emptied again.
        player().auren_.SetPoint(0);
        int count = 0;
        for (; !player().IsAurenMax(); ++count) player().UpdateAuren(1);
        EXPECT_EQ(count, ticks);
    }
}

TEST_F(PlayerDataTest, SlotsArePlaceableByCostOrCharge) {
    Equip& scroll = Carry(EquipData::TYPE_MAGIC, MagicData::TYPE_HEAL);
    NewDay();
    const MenuItem& unit = UnitSlot();
    EXPECT_FALSE(unit.IsSetEnable());
    // The right edge still counts as inside the slot, and a unit that cannot be paid for is found
    // all the same.
    EXPECT_EQ(player().GetMenu(unit.rect_.Right(), unit.rect_.Y, true), &unit);
    player().auren_.costZeroTime_ = 1;
    EXPECT_TRUE(unit.IsSetEnable());

    player().ChangePage();
    const MenuItem& magic = player().Menus()[0];
    // Unlike the unit, a magic slot that is still charging is not returned.
    EXPECT_EQ(player().GetMenu(magic.rect_.X, magic.rect_.Y, true), nullptr);
    // Half a point short, so the slot is still closed and a single tick opens it.
    scroll.magicTime_ = scroll.MagicMaxTime() - 0.5f;
    EXPECT_FALSE(magic.IsSetEnable());
    Tick();
    EXPECT_TRUE(magic.IsSetEnable());
}

TEST_F(PlayerDataTest, OlderAndShorterRecordsLoad) {
    PlayerData loaded;
    Lib::RoundTrip(
        [](OutputStream& out) {
            // Holds fewer values than the player now keeps. The missing ones fall back to 0 for
            // points and 1 for levels.
            std::vector<float> points{7};
            std::vector<int> levels{2, 3};
            Lib::ReadWrite(out, points);
            Lib::ReadWrite(out, levels);
        },
        [&](InputStream& in) { loaded.ReadWrite(in); });
    EXPECT_EQ(loaded.stagePoint_, (std::array<float, 4>{7, 0, 0, 0}));
    EXPECT_EQ(loaded.pointLv_, (std::array{2, 3, 1, 1}));

    player().aurenClearPoint_ = 0.5f;
    player().aurenClearAdd_ = 2;
    player().enemyTotalScore_ = 900;
    Lib::RoundTrip([&](OutputStream& out) { player().ReadWrite(out); }, [&](InputStream& in) { loaded.ReadWrite(in); });
    EXPECT_EQ(loaded.aurenClearPoint_, 0.5f);
    EXPECT_EQ(loaded.aurenClearAdd_, 2);
    EXPECT_EQ(loaded.enemyTotalScore_, 900);
}

}  // namespace
}  // namespace kabbit
