/*
 * Pins the numbers a unit's record yields: its state per level, what abilities, shop and equipment
 * make of it, the money of a kill, the cells it covers and the course of a training. Apart from
 * the area test, which builds a fresh unit for each row and compares a text picture, the tests
 * change the record behind Unit() and the player data behind User() and then read the results, so
 * a setting stays in force for the rest of its test.
 */
#include "data/Ability.h"
#include "data/FighterModel.h"
#include "data/Gacha.h"
#include "data/GachaRatio.h"
#include "game/Field.h"
#include "game/PlayerData.h"
#include "library/ui/Motion.h"
#include "support/RecordFixture.h"

namespace kabbit {
namespace {

using F = FighterModel;
using FighterModelTest = RecordFixture;

TEST_F(FighterModelTest, StatesFollowTheLevelPast99) {
    FighterModel& unit = Unit();
    EXPECT_EQ(unit.GetLvValue(1), (std::array<float, 4>{10, 20, 60, 3}));
    EXPECT_EQ(unit.GetLvValue(99), (std::array<float, 4>{60, 118, 30, 9}));

    // Halfway, the wait has covered 82 % of the way to its levelled value of 45, and the cost 19 % of the way to 6.
    const auto [attack, hp, wait, cost] = unit.GetLvValue(50);
    EXPECT_NEAR(wait, 47.65f, 0.01f);
    // 19 % of the way from 3 to 6 is 3.57; the cost keeps one decimal and drops the rest, hence
    // exactly 3.5.
    EXPECT_EQ(cost, 3.5f);

    unit.baseLv_ = 99;
    unit.bonusLv_ = 1;
    // Attack gains 50 over 98 levels, so level 100 gives 10 + 99 * 50 / 98 = 60.5102, kept to two
    // decimals.
    EXPECT_EQ(unit.StateAttack(), 60.51f);
    EXPECT_EQ(unit.GetLvValue(1)[F::STATE_HP], 20) << "bonus levels are left out";
    unit.type_ = F::TYPE_SHIELD;
    EXPECT_EQ(unit.StateAttack(), 0);
}

TEST_F(FighterModelTest, AbilitiesAndTheShopApplyBeforeEquipment) {
    FighterModel& unit = Unit();
    Xls::AbilityList()[Ability::ATK_UP].value_ = 20;
    unit.abilityOpen_ = {true, true};
    unit.cost_ = {3.75f, 9};
    User().unitRatio_ = {10, 50, 25, 10, 0};
    User().equipEffect_.unit_ = {100, 10, 20, 50};
    EXPECT_FLOAT_EQ(unit.StateAttack(), 30);
    // Shop and equipment multiply one after the other: 20 * 1.5 * 1.1 = 33, where adding both
    // percentages first would give 32. The wait shrinks likewise, 60 * 0.75 * 0.8 = 36.
    EXPECT_FLOAT_EQ(unit.StateHP(), 33);
    EXPECT_FLOAT_EQ(unit.StateSpeed(), 36);
    EXPECT_FLOAT_EQ(unit.StateCost(), 1.65f) << "3.375 is cut to 3.3 first";

    // Cuts of 500 % would turn both values negative; they stop at 1 and 0.5 instead.
    User().equipEffect_.unit_ = {0, 0, 500, 500};
    EXPECT_EQ(unit.StateSpeed(), 1);
    EXPECT_EQ(unit.StateCost(), 0.5f);
}

TEST_F(FighterModelTest, ReachLowersTheMoneyOfAKill) {
    // A normal unit loses 0.75 between range 1 and 3. Carried on to 9 that would fall below zero,
    // so the third row pins the floor.
    const struct {
        int type, range;
        float ratio;
    } cases[] = {{F::TYPE_NORMAL, 1, 2},   {F::TYPE_NORMAL, 3, 1.25f}, {F::TYPE_NORMAL, 9, 0},
                 {F::TYPE_AREA, 2, 1.75f}, {F::TYPE_HEAL, 1, 0},       {F::TYPE_MAGIC, 9, 1}};
    for (const auto& [type, range, ratio] : cases) {
        Unit().type_ = type;
        Unit().range_ = range;
        EXPECT_EQ(Unit().MoneyRatio(), ratio) << type << " with range " << range;
    }
}

/// The last five columns of the field, a row to a word.
std::string Picture(const std::optional<F::Cells>& cells) {
    if (!cells) return "none";
    std::string picture = "..... ..... ..... ..... .....";
    // Ax 7 to 11 fill the five letters of a word and Ay picks the word: the unit at (9, 1) lands
    // on 6 + 9 - 7 = 8, the middle of the second word. at() throws for an index outside the
    // string.
    for (const Chip* cell : *cells) picture.at(cell->Ay * 6 + cell->Ax - 7) = '#';
    return picture;
}

TEST_F(FighterModelTest, EachTypeCoversItsOwnCells) {
    constexpr int NONE = -1;
    const struct {
        int id, type, ability;
        bool isAttack;
        const char* picture;
    } cases[] = {
        {0, F::TYPE_NORMAL, NONE, true, "none"},
        {0, F::TYPE_NORMAL, Ability::AREA_ATTACK, true, "..... ..##. ..... ..... ....."},
        {0, F::TYPE_MAGIC, NONE, true, "..... ..### ..... ..... ....."},
        {0, F::TYPE_HAMMER, NONE, true, "...## ..### ...## ..... ....."},
        {0, F::TYPE_SHOTGUN, NONE, true, "....# ..### ....# ..... ....."},
        {0, F::TYPE_SUPPORT, NONE, false, ".#.#. ..#.. .#.#. ..... ....."},
        {0, F::TYPE_NONE, NONE, true, ".###. .###. .###. ..... ....."},
        {0, F::TYPE_HEAL, NONE, false, ".###. .###. .###. ..... ....."},
        {0, F::TYPE_QUAKE, NONE, true, "none"},
        {F::ID_CHAINSAW, F::TYPE_AREA, NONE, true, "..#.. ..##. ..... ..... ....."},
        {F::ID_DRILL, F::TYPE_AREA, Ability::RANGE, true, "..... ..### ..#.. ..#.. ....."},
        {F::ID_KOVA, F::TYPE_PUSH_BACK, Ability::ATK_UPGRADE, true, "..#.. ..##. ..#.. ..... ....."},
    };
    Field::Layout::Sprites = {std::vector<Sprite>(3)};
    PlayerData player;
    Field field(player);
    for (const auto& [id, type, ability, isAttack, picture] : cases) {
        FighterModel unit;
        unit.id_ = id;
        unit.type_ = type;
        unit.range_ = 1;
        unit.ability_ = {ability};
        unit.abilityOpen_ = {true};
        EXPECT_EQ(Picture(unit.GetArea(field, 9, 1, isAttack, false)), picture) << "type " << type;
    }
}

TEST_F(FighterModelTest, TrainingTakesFiveMinutesALevelAndEndsWithAMail) {
    Xls::GachaRatioList().Add(0).ratio_ = {1};
    Xls::GachaList().Add(0).value_ = {1};
    FighterModel& unit = Unit();
    unit.baseLv_ = 6;
    Shop(ShopData::TRAINING_BOOST).lv_ = 2;
    EXPECT_EQ(unit.LvCost(), 130);

    constexpr std::int64_t START = 1'700'000'000'000;
    unit.LvupStart();
    unit.LvupUpdate(START);
    unit.LvupUpdate(START - 5000);
    // 600'000 ms are ten minutes, a third of 6 * 5: the training boost divides the time.
    EXPECT_EQ(unit.LvUpTime(), 600'000) << "a clock set back never adds to the whole duration";
    // Time counts on from the set-back clock at START - 5000, so this makes 599'999 ms, one short
    // of the end.
    unit.LvupUpdate(START + 594'999);
    EXPECT_FALSE(unit.IsLvupEnd());
    unit.AddLvupTime(1);
    ASSERT_TRUE(unit.IsLvupEnd());

    unit.LvupEnd();
    EXPECT_EQ(unit.baseLv_, 7);
    EXPECT_FALSE(unit.IsLvupActive());
    ASSERT_EQ(User().mail_.size(), 1u);
    EXPECT_EQ(User().mail_[0].type_, Mail::TYPE_LVUP_END);
}

}  // namespace
}  // namespace kabbit
