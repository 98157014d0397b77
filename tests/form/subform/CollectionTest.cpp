/*
 * Checks the figure collection and the picture book: the order of enemies, which entries lose
 * their new marks, and that a newly chosen figure starts from its first pose. Tests make all
 * records known or unknown and then adjust the few they need. The pose tests compare the pixels of
 * the grid's first cell, and as FirstCell runs a frame itself, it counts in their timing.
 */
#include <variant>

#include "data/Auren.h"
#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/TerrainModel.h"
#include "form/Talk.h"
#include "form/parts/FigureGrid.h"
#include "library/ui/Motion.h"
#include "library/ui/ResourceManager.h"
#include "main/R.h"
#include "main/Xls.h"
#include "support/MenuFixture.h"

namespace kabbit {
namespace {

class CollectionTest : public MenuFixture {
protected:
    // Marks on enemies and terrain are set in both cases, so a test can see which ones a screen
    // clears. achieveCount_ takes the bool as 0 or 1.
    static void SetEverythingKnown(bool known) {
        for (FighterModel& unit : Xls::FighterModelList()) unit.getCollection_ = known;
        for (Auren& god : Xls::AurenList()) god.getCollection_ = known;
        for (EnemyModel& e : Xls::EnemyModelList()) {
            e.getCollection_ = known;
            e.achieveCount_ = known;
            e.collectionNew_ = e.pictureNew_ = true;
        }
        for (TerrainModel& terrain : Xls::TerrainModelList()) {
            terrain.getCollection_ = terrain.pictureOpen_ = known;
            terrain.collectionNew_ = terrain.pictureNew_ = true;
        }
    }

    static EnemyModel& Enemy(int id) { return Xls::EnemyModelList()[id]; }

    /// Runs a frame, and gives what it shows of the grid's first cell.
    std::vector<int> FirstCell() {
        const platform::Bitmap frame = driver.Capture();
        std::vector<int> pixels;
        // The cell spans 16 to 58 across and 36 to 58 down in logical units, times three for
        // captured pixels.
        for (int y = 3 * 36; y < 3 * 58; ++y) {
            for (int x = 3 * 16; x < 3 * 58; ++x) pixels.push_back(frame.Rgb(x, y));
        }
        return pixels;
    }
};

TEST_F(CollectionTest, BossesComeFirstAndSpawnsFollowOneLevelDeep) {
    Xls::EnemyModelList().Clear();
    for (int id = 0; id < 10; ++id) Xls::EnemyModelList().Add(id);
    Enemy(0).atkType_ = EnemyModel::ATK_RUSH;
    // Of these, 8 follows enemy 0 directly, -1 adds nothing, 2 is already listed because of the
    // boss, and 1 is left out through isNotResist_.
    Enemy(0).breedingId_ = {8, -1, 2, 1};
    Enemy(8).atkType_ = EnemyModel::ATK_BREEDING;
    // Enemy 9 is two levels below 0, so it isn't pulled forward and stays at the end.
    Enemy(8).breedingId_ = {9};
    Enemy(1).isNotResist_ = true;
    Enemy(7).isBoss_ = true;
    Enemy(7).atkType_ = EnemyModel::ATK_MISSILE;
    Enemy(7).missileEnemyId_ = {2};
    Enemy(2).missileType_ = EnemyModel::MISSILE_BREEDING;
    // Being spawns of a spawn, these are not pulled up behind 2: 4 keeps its place after 3, and 5
    // leads for another reason, its mascot folder.
    Enemy(2).missileBreedingId_ = {4, 5};
    Enemy(5).resFolder_ = EnemyModel::RES_MASCOT;

    // The counter goes on from the caller's value: nine entries get the numbers 21 to 29 in
    // workId_, and the boss, being first, gets 21.
    int count = 20;
    std::vector<int> ids;
    for (const EnemyModel* e : CollectEnemy(count)) ids.push_back(e->id_);
    EXPECT_EQ(ids, (std::vector{7, 5, 2, 0, 8, 3, 4, 6, 9}));
    EXPECT_EQ(Enemy(7).workId_, 21);
    EXPECT_EQ(count, 29);
}

TEST_F(CollectionTest, AnEmptyCollectionSaysWhereFiguresComeFrom) {
    SetEverythingKnown(false);
    Open(SubForm::CreateCollection(nullptr));
    EXPECT_TRUE(driver.FindText("フィギュアはおみくじで獲得"));
}

TEST_F(CollectionTest, EveryFigureCanPerformAndLosesItsMarkOnceSeen) {
    SetEverythingKnown(true);
    Open(SubForm::CreateCollection(nullptr));
    driver.TapText("戻る");
    EXPECT_FALSE(Xls::FighterModelList()[0].collectionNew_);
    EXPECT_TRUE(Enemy(0).collectionNew_) << "it was never scrolled into view";

    ScrollList& grid = *Open(SubForm::CreateCollection(nullptr)).ScrollLists().at(0);
    for (int cell = 0; cell < grid.Max(); ++cell) {
        grid.Set(cell);
        // Every eighth figure gets 200 frames to go through its acts; 2 frames are enough for the
        // others to be seen and keep the run short.
        driver.Wait(cell % 8 == 0 ? 200 : 2);
    }
    driver.TapText("戻る");
    EXPECT_FALSE(Enemy(0).collectionNew_);
    EXPECT_TRUE(Enemy(0).pictureNew_);
}

TEST_F(CollectionTest, ASelectionThatMovesDuringTheSlideOutStartsFromItsFirstPose) {
    SetEverythingKnown(false);
    Xls::FighterModelList()[0].getCollection_ = true;
    EnemyModel& slime = Enemy(0);
    slime.getCollection_ = true;
    SubForm& screen = Open(SubForm::CreateCollection(nullptr));
    ScrollList& grid = *screen.ScrollLists().at(0);
    grid.Set(1);
    // Measured from the resource, so that the wait below follows the motions: three walks and one
    // motionWait_ make four acts, and one more frame enters the fifth.
    const auto length = [&](int motion) { return slime.Res()->GetMotion(motion).Length(); };
    // Into the slime's fifth act; a unit has only four.
    driver.Wait(1 + 3 * length(slime.motionWalk_) + length(slime.motionWait_));

    const auto unitCell = [&] {
        grid.Set(0);
        return FirstCell();
    };
    // As in the slide, the screen is drawn but not updated.
    screen.forceDraw_ = true;
    SubForm& cover = Open(SubForm::CreateTalk(150, TalkText(0, {"..."})));
    // The selection moves to the unit while the screen gets no updates, so the slime's fifth act
    // is still the last one reached. The picture must equal the one taken once updates have
    // resumed.
    const std::vector<int> stale = unitCell();
    cover.Pop();
    driver.Wait();
    EXPECT_EQ(stale, unitCell());
}

TEST_F(CollectionTest, AFigureChosenAgainAfterNoneStartsFromItsFirstPose) {
    SetEverythingKnown(false);
    FighterModel& unit = Xls::FighterModelList()[0];
    unit.getCollection_ = Xls::FighterModelList()[1].getCollection_ = true;
    SubForm& screen = Open(SubForm::CreateCollection(nullptr));
    // The alternatives must be the same and in the same order as in the screen's own list, or the
    // cast throws.
    auto& grid = dynamic_cast<ScrollListOf<std::variant<FighterModel*, EnemyModel*, TerrainModel*, Auren*>>&>(
        *screen.ScrollLists().at(0));
    // Going to the other unit and back restarts unit 0, which makes the next capture its first
    // pose.
    grid.Set(1);
    driver.Wait();
    grid.Set(0);
    const std::vector<int> firstPose = FirstCell();

    // Into its attack, and then a frame with nothing to choose.
    driver.Wait(3 * R::Body::Motion(unit.motionWait_).Length() + 1);
    // Empties the list for one frame but keeps its entries, so the same figure can be put back and
    // chosen again.
    const auto figures = std::exchange(grid.list_, {});
    driver.Wait();
    grid.list_ = figures;
    grid.Set(0);
    EXPECT_EQ(FirstCell(), firstPose);
}

TEST_F(CollectionTest, ThePictureBookKeepsTheMarksOfEntriesItNeverShowed) {
    SetEverythingKnown(true);
    TerrainModel& terrain = Xls::TerrainModelList()[0];
    terrain.newDelete_ = true;  // As the collection leaves it when it slides out.
    int count = 0;
    EnemyModel& first = *CollectEnemy(count).front();
    Open(SubForm::CreatePicture(nullptr));
    driver.TapText("戻る");
    EXPECT_FALSE(first.pictureNew_);
    EXPECT_TRUE(terrain.pictureNew_);
    // Terrain is numbered on from the enemies, so its first entry follows their count.
    EXPECT_EQ(terrain.workId_, count + 1);
}

TEST_F(CollectionTest, ThePictureBookMarksWhatIsOutOfTheOrdinary) {
    SetEverythingKnown(false);
    Enemy(0).achieveCount_ = 1;
    Enemy(0).pictureNew_ = false;
    // In the text below 0 shows as ◎, 1 as ○, 3 as × and 4 as --, while 2 is ordinary and leaves
    // the name without a mark. Only the first seven values are listed.
    Enemy(0).atttibute_ = {0, 1, 2, 3, 4, 2, 2, 0, 0};
    Open(SubForm::CreatePicture(nullptr));
    std::string shown;
    for (const playtest::ScreenText& text : driver.Texts()) shown += text.text + " ";
    EXPECT_TRUE(shown.ends_with("図鑑 スライム 打撃 ◎ 斬撃 ○ 刺突 弾丸 × 炎 -- 爆風 魔法 戻る ")) << shown;
}

}  // namespace
}  // namespace kabbit
