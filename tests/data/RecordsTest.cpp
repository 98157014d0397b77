/*
 * Checks what the smaller records compute or display: building levels and costs, enemy strength,
 * terrain yields, item counts, filled-in texts and icons. The records live in the shared Xls lists
 * or are built on the spot, and their results also depend on shop levels, equipment, the deck and
 * the running game, which each test sets before it reads. The last test goes as far as the screen
 * and compares single pixels.
 */
#include "data/Auren.h"
#include "data/ChipModel.h"
#include "data/EnemyModel.h"
#include "data/EquipData.h"
#include "data/ItemData.h"
#include "data/MagicData.h"
#include "data/TerrainModel.h"
#include "library/ui/Graphics.h"
#include "library/ui/Image.h"
#include "library/ui/Motion.h"
#include "library/ui/ResourceManager.h"
#include "main/R.h"
#include "support/RecordFixture.h"
#include "support/Samples.h"

namespace kabbit {
namespace {

using RecordsTest = RecordFixture;

TEST_F(RecordsTest, BuildingLevelsRaiseSpeedHpAndAmountInTurn) {
    ChipModel& tree = Xls::ChipModelList()[ChipModel::TYPE_TREE];
    Shop(ShopData::HP_TREE_UP).lv_ = 4;
    // The columns are speed, HP and amount. Levels 2 and 5 raise the amount by 0.02, 3 and 6 the
    // HP by 10, 4 and 7 the speed by 0.02, so level 7 has had two of each: 0.34, 60 and 1.04.
    const std::pair<int, std::array<float, 3>> levels[] = {{1, {0.3f, 40, 1}},
                                                           {2, {0.3f, 40, 1.02f}},
                                                           {3, {0.3f, 50, 1.02f}},
                                                           {4, {0.32f, 50, 1.02f}},
                                                           {7, {0.34f, 60, 1.04f}}};
    for (const auto& [lv, expected] : levels) {
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(tree.GetLvValue(lv)[i], expected[i]) << "level " << lv;
    }

    Shop(ShopData::GET_WOOD_UP).lv_ = 5;
    User().equipEffect_.chip_[ChipModel::TYPE_TREE] = 50;
    tree.GetLvValue();
    // StateAttack starts from the first value, 0.3 * 1.1 with the wood upgrade; StateSpeed starts
    // from the third, 1 * 1.5 with the equipment.
    EXPECT_FLOAT_EQ(tree.StateAttack(), 0.33f);
    EXPECT_FLOAT_EQ(tree.StateSpeed(), 1.5f);
}

TEST_F(RecordsTest, SupportersLowerTheCostOfTreesAndMinesButNotOfFields) {
    // The empty middle slot must be passed over. The deck is filled once, before the loop changes
    // chipType_, so its units have to read the record as it is now.
    User().deckManager_.currentForce_[FORCE_UNITS] = {std::make_shared<UnitObj>(Unit(0)), nullptr,
                                                      std::make_shared<UnitObj>(Unit(1))};
    for (const auto& [type, cost] :
         {std::pair{ChipModel::TYPE_FIELD, 4}, {ChipModel::TYPE_TREE, 2}, {ChipModel::TYPE_MINE, 1}}) {
        Unit(0).chipType_ = Unit(1).chipType_ = type;
        for (const ChipModel& chip : Xls::ChipModelList()) EXPECT_EQ(chip.StateCost(), chip.type_ == type ? cost : 4);
    }
}

TEST_F(RecordsTest, EnemiesAndYieldsGrowWithDayPartAndDifficulty) {
    Stage().lvMin_ = 1;
    Stage().lvMax_ = 57;
    EnemyModel& enemy = Xls::EnemyModelList()[0];
    enemy.hp_ = 10;
    enemy.attack_ = 2;
    enemy.money_ = 2;
    TerrainModel rock;
    // A terrain without entries yields an empty optional, so callers must test it before reading
    // kind or amount.
    EXPECT_FALSE(rock.GetValue());
    rock.get_ = {{TerrainModel::GET_MAGIC, 300}};

    App().NewGame(0, 0);
    EXPECT_EQ(enemy.Lv(), 1);
    EXPECT_EQ(enemy.HP(), 10);
    EXPECT_EQ(enemy.Money(), 100);
    EXPECT_EQ(rock.GetValue()->amount, 1.5f);

    // Day, stage index, added levels and the money upgrade all change together, so a failure below
    // does not tell by itself which one is to blame.
    S::Game::Int::SetDay(2);
    S::Game::Int::SetStageIndex(1);
    User().enemyAddLv_ = 10;
    Shop(ShopData::GET_MONEY_UP).lv_ = 2;
    EXPECT_EQ(enemy.Lv(), 50);
    EXPECT_FLOAT_EQ(enemy.HP(), 35 * 1.25f);
    EXPECT_FLOAT_EQ(enemy.Attack(), 10);
    EXPECT_FLOAT_EQ(enemy.Money(), 495);
    EXPECT_EQ(rock.GetValue()->kind, 6);
    EXPECT_EQ(rock.GetValue()->amount, 3);
}

TEST_F(RecordsTest, ItemsShowTheirMultiplierAndKeepTheirCountInRange) {
    ItemData item;
    item.type_ = ItemData::TYPE_GACHA_MONEY;
    item.explain_ = "<0>x<1>";
    item.value2_ = 3;
    // The value is in hundredths and shown with two decimals, except that a whole multiplier keeps
    // just one: 200 gives 2.0, but 250 gives 2.50.
    for (const auto& [value, text] : {std::pair{200, "2.0x3"}, {205, "2.05x3"}, {250, "2.50x3"}}) {
        item.value_ = value;
        EXPECT_EQ(item.Explain(), text);
    }
    item.SetNum(120);
    EXPECT_EQ(item.Num(), 99);
    item.SetNum(-3);
    EXPECT_EQ(item.Num(), 0);
}

TEST_F(RecordsTest, TextsAreFilledFromTheRecord) {
    Auren god;
    god.explain_ = "[<sec>][<value>]";
    god.value_ = 30;
    EXPECT_EQ(god.Explain(), "[][30]");

    MagicData& magic = Xls::MagicDataList().Add(2);
    magic.name_ = "毒";
    // A higher charge reads as slower. 75 and 25 still belong to the slower word, while 74 and 24
    // already take the next one.
    for (const auto& [charge, word] :
         {std::pair{75, "とても遅い"}, {74, "遅い"}, {35, "やや遅い"}, {25, "普通"}, {24, "早い"}}) {
        magic.moveMul_ = charge;
        EXPECT_EQ(magic.SpeedExplain(), word);
    }

    EquipData charm;
    charm.name_ = "<0>の札";
    charm.subType_ = 2;
    // The type decides how subType_ is read: as the id of the magic added above, or as the number
    // of a unit state. An unknown type fills in nothing.
    for (const auto& [type, name] :
         {std::pair{EquipData::TYPE_MAGIC, "毒の札"}, {EquipData::TYPE_UNIT, "早さの札"}, {99, "の札"}}) {
        charm.type_ = type;
        EXPECT_EQ(charm.Name(), name);
    }

    EXPECT_EQ(EnemyModel::GetFigureEffectExplain(EnemyModel::FIGURE_TYPE_COST, 1), "Kabbit全員のコストを -1％");
    EXPECT_EQ(EnemyModel::GetFigureEffectExplain(EnemyModel::FIGURE_TYPE_MONEY, 1), "Kabbit全員のお金倍率を +0.01");
}

TEST_F(RecordsTest, ColourVariantsAndIconsComeFromTheirOwnCells) {
    constexpr std::uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, OPAQUE = 0xFF000000;
    // The pixels run row by row, so each one-pixel cell has a known colour: red at (0, 0), green
    // at (1, 0), blue at (0, 1).
    const std::string png = Samples::Png(2, 2, {OPAQUE | RED, OPAQUE | GREEN, OPAQUE | BLUE, OPAQUE | RED});
    const auto folder = std::make_shared<ResourceManager>();
    folder->img.push_back(Image::Load({AsBytes(png).begin(), AsBytes(png).end()}));
    // Every motion gets the same layer, so whichever one a Draw call picks exists and points at
    // this image. The motions hold a plain pointer to the folder, which has to outlive the
    // drawing.
    folder->motion.resize(R::Com::MOTION_MAX_COUNT);
    for (std::unique_ptr<Motion>& motion : folder->motion) {
        motion = std::make_unique<Motion>(1, std::vector<Motion::Layer>{{{.X = -1, .W = 1, .H = 1}}});
        motion->Resource = folder.get();
    }
    R::Enemy::SetRes(folder);
    R::Com::SetRes(folder);

    EnemyModel plain;
    EnemyModel variant;
    variant.drawInfo_ = {0, 1, 0, 1, 1};
    Xls::MagicDataList().Add(0).iconV_ = 1;
    const platform::Bitmap screen = host.Capture([&] {
        Graphics g;
        g.InitRender(1, {0, 0, 960, 540});
        plain.Draw(g, 10, 0, 10);
        variant.Draw(g, 30, 0, 10);
        EquipData().Draw(g, 50, 10, ANCHOR_RIGHT | ANCHOR_BOTTOM, 10);
    });
    // At size 10 the layer's X of -1 shifts a figure left by its own width: drawn at 10 it covers
    // 0 to 10, with 5 in the middle. The icon at 50 is anchored by its right and bottom edges and
    // covers 40 to 50.
    EXPECT_EQ(screen.Rgb(5, 5), RED);
    EXPECT_EQ(screen.Rgb(25, 5), GREEN);
    EXPECT_EQ(screen.Rgb(45, 5), BLUE);
}

}  // namespace
}  // namespace kabbit
