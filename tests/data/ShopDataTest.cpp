/*
 * Checks how an upgrade's level becomes a value, a text and a condition for unlocking. Shop()
 * gives the upgrade of a type, whose level or term a test sets before asking for the result.
 * Upgrades of one type are summed through an index that BuildTypes makes, whereas CheckOpen
 * compares a term with the player's progress and records the outcome in find_.
 */
#include "data/ChipModel.h"
#include "data/ShopData.h"
#include "game/Point.h"
#include "support/RecordFixture.h"

namespace kabbit {
namespace {

using ShopDataTest = RecordFixture;

TEST_F(ShopDataTest, TheShopShowsTheValueOfTheNextLevel) {
    const std::string money = Point::Names(Point::MONEY);
    const struct {
        int type, lv, value, next;
        std::string explain;
    } cases[] = {
        {ShopData::GET_WOOD_UP, 1, 2, 4, Point::Names(Point::WOOD) + "/4"},
        {ShopData::MAX_MONEY_UP, 5, 100, 100, money + "/100"},
        {ShopData::BIG_WALLET, 0, 100, 125, money + "/1.25"},
        {ShopData::BIG_WALLET, 3, 175, 200, money + "/2.0"},
        {ShopData::PARAM_COST_DOWN, 2, 2, 3, "コスト/3％"},
        {ShopData::PARAM_MONEY_MUL, 2, 2, 3, "お金倍率/0.03"},
        {ShopData::DEFENCE_LONG_RANGE, 2, 50, 75, "7.5/<1>"},
        {ShopData::TRAINING_BOOST, 0, 1, 2, "2/<1>"},
        {ShopData::STAMINA_UP, 2, 2, 2, "<0>/<1>"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.type);
        ShopData& upgrade = Shop(expected.type);
        upgrade.lv_ = expected.lv;
        upgrade.explain_ = "<0>/<1>";
        EXPECT_EQ(upgrade.Value(false), expected.value);
        EXPECT_EQ(upgrade.Value(true), expected.next);
        EXPECT_EQ(upgrade.Explain(true), expected.explain);
    }
}

TEST_F(ShopDataTest, BoughtUpgradesOfOneTypeAddUp) {
    ShopData& second = Xls::ShopDataList().Add(70);
    second.type_ = ShopData::GET_MONEY_UP;
    second.cost_ = {1};
    second.lv_ = 1;
    // The type was assigned after the record was added, so the index has to be rebuilt before the
    // sums can include it.
    ShopData::BuildTypes();
    Shop(ShopData::GET_MONEY_UP).lv_ = 2;
    // Levels 2 and 1 together give 15 %, and 200 * 1.15 = 230.
    EXPECT_EQ(ShopData::GetRatioValue(ShopData::GET_MONEY_UP, 200), 230);
    EXPECT_EQ(ShopData::GetTypeValue(ShopData::BIG_WALLET), 0) << "its base value counts only once bought";
}

TEST_F(ShopDataTest, AnUpgradeUnlocksWhenItsConditionHoldsAndStaysUnlocked) {
    Shop(ShopData::DESTRUCT).lv_ = 2;
    S::System::Int::SetGachaCount(30);
    Xls::ChipModelList()[1].achieveCount_ = 8;
    Unit(0).achieveCount_ = 5;
    Unit(0).baseLv_ = 4;
    // Level 9 must not count: the best unlocked unit has level 4, which is why a term of 5 stays
    // unmet below.
    Unit(1).baseLv_ = 9;  // Still locked.
    User().equips_.push_back(std::make_shared<Equip>(0, 1));
    Stage(2).maxDifficult_ = {30, 0, 40};

    const struct {
        std::vector<int> unmet, met;
    } cases[] = {
        {{ShopData::TERM_BUY, ShopData::MY_SET}, {ShopData::TERM_BUY, ShopData::DESTRUCT}},
        {{ShopData::TERM_GACHA, 31}, {ShopData::TERM_GACHA, 30}},
        {{ShopData::TERM_CHIP, 1, 9}, {ShopData::TERM_CHIP, 1, 8}},
        {{ShopData::TERM_UNIT, 0, 6}, {ShopData::TERM_UNIT, 0, 5}},
        {{ShopData::TERM_UNIT_LV, 5}, {ShopData::TERM_UNIT_LV, 4}},
        {{ShopData::TERM_EQUIP_NUM, 2}, {ShopData::TERM_EQUIP_NUM, 1}},
        {{ShopData::TERM_DIFFICULT, 121}, {ShopData::TERM_DIFFICULT, 120}},
        {{ShopData::TERM_STAGE, 2}, {ShopData::TERM_STAGE, 0}},
        {{ShopData::TERM_BUY_LV, ShopData::DESTRUCT, 3}, {ShopData::TERM_BUY_LV, ShopData::DESTRUCT, 2}},
    };
    ShopData& upgrade = Shop(ShopData::HIGH_SPEED);
    const auto foundUnder = [&](const std::vector<int>& term) {
        upgrade.term_ = term;
        upgrade.CheckOpen();
        return upgrade.find_;
    };
    for (const auto& [unmet, met] : cases) {
        SCOPED_TRACE(met[0]);
        // find_ is never taken back by CheckOpen, as the third expectation shows, so it has to be
        // cleared here or the next unmet term would seem to hold.
        upgrade.find_ = false;
        EXPECT_FALSE(foundUnder(unmet));
        EXPECT_TRUE(foundUnder(met));
        EXPECT_TRUE(foundUnder(unmet));
    }
    upgrade.term_ = {ShopData::TERM_UNIT, 0, 6};
    // The text names unit 0 and shows the count so far against the count needed.
    EXPECT_EQ(upgrade.GetUnitTerm(), "うさぎを5/6回設置");
}

TEST_F(ShopDataTest, ADifficultyUpgradeIsShownBeforeItCanBeBought) {
    ShopData& upgrade = Shop(ShopData::HIGH_SPEED);
    EXPECT_FALSE(upgrade.IsTermDifficult());
    EXPECT_TRUE(upgrade.CheckTermDifficult(0));

    upgrade.term_ = {ShopData::TERM_DIFFICULT, 40};
    upgrade.InitSystem();
    upgrade.CheckOpen();
    // Listed, but not marked as new. Buying is a separate question, answered by
    // CheckTermDifficult, whose limit of 40 is itself enough.
    EXPECT_TRUE(upgrade.find_ && !upgrade.new_);
    EXPECT_FALSE(upgrade.CheckTermDifficult(39));
    EXPECT_TRUE(upgrade.CheckTermDifficult(40));
}

}  // namespace
}  // namespace kabbit
