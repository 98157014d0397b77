/*
 * Draws from small prize tables a thousand times and compares the set of distinct prizes with the
 * full set expected. The constructor gives all three ranks a ratio but rows only to ranks 0 and 2;
 * each test then buys shop upgrades or adds records and draws again. A set comparison catches
 * prizes that should not come as well as ones that never do.
 */
#include <set>

#include "data/Auren.h"
#include "data/EnemyModel.h"
#include "data/EquipData.h"
#include "data/Gacha.h"
#include "data/GachaRatio.h"
#include "support/RecordFixture.h"

namespace kabbit {
namespace {

/// Rank, type, id and value.
using Prize = std::array<int, 4>;
using Prizes = std::set<Prize>;

class GachaTest : public RecordFixture {
protected:
    GachaTest() {
        for (const int rank : {0, 1, 2}) Xls::GachaRatioList().Add(rank).ratio_ = {0.5f};
        AddRow(0, Gacha::TYPE_ITEM, {1});
        AddRow(2, Gacha::TYPE_MONEY, {95, 118});
    }

    /// Leaves a gap before every row.
    static void AddRow(int rank, int type, std::vector<int> value) {
        Gacha& row = Xls::GachaList().Add(Xls::GachaList().Length() + 1);
        row.rank_ = rank;
        row.type_ = type;
        row.value_ = std::move(value);
    }

    static Prizes DrawMany(bool training, bool moneyOnly, bool daikichi) {
        Prizes prizes;
        // Enough draws to meet every outcome in practice: one with a chance of 2 % is missed in
        // fewer than one run in a hundred million.
        for (int i = 0; i < 1000; ++i) {
            const Get prize = Gacha::Choice(training, moneyOnly, daikichi);
            prizes.insert({prize.rare_, prize.type_, prize.id_, prize.value_});
        }
        return prizes;
    }

    static constexpr Prize ITEM = {0, Get::TYPE_ITEM, 1, 1};
};

TEST_F(GachaTest, MoneyIsRoundedToTensBeforeItsBonus) {
    Shop(ShopData::GACHA_MONEY_UP).lv_ = 1;
    // The range 95 to 118 is cut down to 90, 100 and 110 before the 20 % bonus, giving 108, 120
    // and 132.
    const Prizes money = {{2, Get::TYPE_MONEY, 0, 108}, {2, Get::TYPE_MONEY, 0, 120}, {2, Get::TYPE_MONEY, 0, 132}};
    EXPECT_EQ(DrawMany(false, true, false), money);
    EXPECT_EQ(DrawMany(false, false, true), money);
    // Training wins over the money-only flag: the money row is never drawn.
    EXPECT_EQ(DrawMany(true, true, false), Prizes{ITEM});
}

TEST_F(GachaTest, EquipmentComesAtEveryRankButTheLowestOnceItsFeatureIsBought) {
    Xls::EquipDataList().Add(3).type_ = EquipData::TYPE_CASKET;
    AddRow(0, Gacha::TYPE_EQUIP, {3});
    const auto pieces = [] {
        Prizes prizes = DrawMany(false, false, false);
        std::erase_if(prizes, [](const Prize& prize) { return prize[1] != Get::TYPE_EQUIP; });
        return prizes;
    };
    EXPECT_EQ(pieces(), Prizes());

    Shop(ShopData::YURANE_GIFT).lv_ = 1;
    Prizes expected;
    // The level is rolled from 0 to 5 and rank 2 adds 5, so level 5 can come from either rank. The
    // row itself has rank 0, yet no prize of that rank appears.
    for (int lv = 0; lv <= 5; ++lv) expected.insert({{1, Get::TYPE_EQUIP, 3, lv}, {2, Get::TYPE_EQUIP, 3, lv + 5}});
    EXPECT_EQ(pieces(), expected);
}

TEST_F(GachaTest, UncollectedFiguresTakeOverTheTopRank) {
    Shop(ShopData::OPEN_COLLECTION).lv_ = 1;
    Xls::EnemyModelList().Add(4).openCollection_ = true;
    Xls::AurenList().Add(2);
    const Prize enemy = {2, Get::TYPE_PICTURE, 4, Get::PICTURE_ENEMY};
    // Figures replace the money even in a money-only drawing. The Auren is missing until its own
    // upgrade is bought below.
    EXPECT_EQ(DrawMany(false, true, false), (Prizes{enemy, {2, Get::TYPE_PICTURE, 0, Get::PICTURE_UNIT}}));

    Unit(0).getCollection_ = true;
    Shop(ShopData::YURANE_PRAY).lv_ = 1;
    EXPECT_EQ(DrawMany(false, false, false), (Prizes{ITEM, enemy, {2, Get::TYPE_PICTURE, 2, Get::PICTURE_AUREN}}));
    EXPECT_EQ(DrawMany(true, false, false), Prizes{ITEM});
}

TEST_F(GachaTest, LuckPicksTheRatioAndAHopelessDrawingFailsRatherThanHangs) {
    // Without luck the first ratio counts, and 0 can never hit; luck level 4 moves on to the
    // second.
    Xls::GachaRatioList()[2].ratio_ = {0, 0.5f};
    EXPECT_THROW(Gacha::Choice(false, false, true), std::runtime_error);
    Shop(ShopData::GACHA_LUCK_UP).lv_ = 4;
    EXPECT_EQ(Gacha::Choice(false, false, true).rare_, 2);
}

}  // namespace
}  // namespace kabbit
