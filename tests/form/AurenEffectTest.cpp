/*
 * Runs the prayer roulette and the appearances of the gods inside a real battle screen, then
 * checks what they leave on the player and the field. AurenEffect picks a god and is watched frame
 * by frame, while the separate gods are played directly through AurenSkill. Both read the god
 * table in Xls, so a test can change a god there before playing it. Exact frame counts pin the
 * length of the animations.
 */
#include <set>

#include "data/Auren.h"
#include "data/EquipData.h"
#include "data/TerrainModel.h"
#include "form/AurenEffect.h"
#include "form/GameForm.h"
#include "form/auren/AurenSkill.h"
#include "game/Equip.h"
#include "library/ui/Graphics.h"
#include "main/Xls.h"
#include "support/BattleFixture.h"

namespace kabbit {
namespace {

class AurenEffectTest : public BattleFixture {
protected:
    // Returns a reference into the shared table, so a test that writes to it changes what the next
    // AurenSkill is created from.
    static Auren& God(int type) { return Xls::AurenList()[type]; }

    /// Plays a god's appearance to its end, drawing every frame, and counts the frames.
    int Appear(int type) {
        const auto skill = AurenSkill::Create(God(type));
        int frames = 0;
        // The frame is drawn and counted before the update that may end it, so even a god who
        // leaves at once counts as 1. The limit of 2000 keeps a skill that never ends from hanging
        // the test.
        do {
            skill->DrawSkill(g);
            ++frames;
        } while (skill->UpdateSkill() && frames < 2000);
        return frames;
    }

    GameForm& screen = OpenBattleScreen();
    Graphics g;
};

TEST_F(AurenEffectTest, TheRouletteCanPickEveryGodAndKeepsItsLastDraw) {
    std::set<int> chosen;
    for (int prayer = 0; prayer < 150; ++prayer) {
        AurenEffect effect;
        // Whatever the line, the roulette has settled by frame 200, and no god has left by frame 320.
        for (int frame = 0; frame < 200; ++frame) ASSERT_TRUE(effect.Update());
        // The choice is read once the roulette has settled and again 120 frames later, at frame
        // 320, where it must be the same god.
        const int id = effect.SelectAuren().id_;
        for (int frame = 0; frame < 120; ++frame) ASSERT_TRUE(effect.Update());
        ASSERT_EQ(effect.SelectAuren().id_, id);
        chosen.insert(id);
    }
    EXPECT_EQ(chosen.size(), 11u);
}

TEST_F(AurenEffectTest, TheBattleStandsStillDuringAPrayerEvenToAnUnknownGod) {
    // No god in the table keeps a type the game knows, so whichever the roulette picks is an
    // unknown one.
    for (Auren& god : Xls::AurenList()) god.type_ = 99;
    const int time = player().time_;
    screen.ChangeState(GameForm::STATE_AUREN);
    // Still inside the 320 frames during which no god has left, so the prayer must be running.
    driver.Wait(300);
    EXPECT_EQ(screen.state_, GameForm::STATE_AUREN);
    EXPECT_TRUE(driver.WaitUntil([&] { return screen.state_ == GameForm::STATE_PLAY; }));
    EXPECT_EQ(player().time_, time);
}

TEST_F(AurenEffectTest, BlessingsRestartTheirTimersInsteadOfAddingUp) {
    const struct {
        int type;
        // A pointer to member lets one loop check a different timer of the same AurenData for each
        // god.
        int AurenData::*timer;
        int frames;
    } cases[] = {
        {Auren::BUILD_HIGH_SPEED, &AurenData::buildBoostTime_, 61},
        {Auren::ATTACK_UP, &AurenData::attackUpTime_, 223},
        {Auren::HEAL, &AurenData::healTime_, 133},
        {Auren::STOP, &AurenData::stopTime_, 161},
        {Auren::COST_NONE, &AurenData::costZeroTime_, 102},
        {Auren::UNIT_HIGH_SPEED, &AurenData::unitBoostTime_, 91},
    };
    AurenData& blessings = player().auren_;
    for (const auto& c : cases) {
        // A leftover of 5 tells the two behaviours apart: adding up would end at sec_ * 33 + 5,
        // restarting ends at sec_ * 33.
        blessings.*c.timer = 5;
        EXPECT_EQ(Appear(c.type), c.frames) << c.type;
        EXPECT_EQ(blessings.*c.timer, God(c.type).sec_ * 33) << c.type;
    }
    EXPECT_EQ(blessings.buildBoostMul_, God(Auren::BUILD_HIGH_SPEED).value_);
    EXPECT_EQ(blessings.attackUpMul_, God(Auren::ATTACK_UP).value_);
}

TEST_F(AurenEffectTest, TheSlashSparesTheResistantAndTheObjects) {
    const Enemy& plain = AddEnemy(NewEnemyModel(), 5, 0);
    Enemy& resistant = AddEnemy(NewEnemyModel(), 5, 1);
    resistant.isResist_ = true;
    Enemy& rock = Enemy::CreateTerrain(control(), field(), 0);
    control().AddEnemy(rock, 5, 2);
    EXPECT_EQ(Appear(Auren::ERASE), 108);
    EXPECT_TRUE(plain.IsDead());
    EXPECT_FALSE(resistant.IsDead() || rock.IsDead());
}

TEST_F(AurenEffectTest, TheWaveWashesEnemiesAndGasAwayAndShieldsTheLiving) {
    Enemy& rock = Enemy::CreateTerrain(control(), field(), 0);
    control().AddEnemy(rock, 5, 2);
    const Enemy& enemy = AddEnemy(NewEnemyModel(), 2, 0);
    control().AddGus(Gus::CreateGus(field(), TerrainModel::GUS_SMOKE, enemy.x_, enemy.y_, false));
    const Build& living = AddDummy(0, 3);
    Build& dead = AddDummy(0, 4);
    // Set before the wave is played, so the shield has to skip a building that still stands on the
    // field with no hit points.
    dead.hp_ = 0;

    EXPECT_EQ(Appear(Auren::WAVE), 61);
    EXPECT_EQ(living.bubbleShield_, God(Auren::WAVE).value_);
    EXPECT_EQ(dead.bubbleShield_, 0);
    // The wave hands out a push that the enemies live through over the following ticks, so their
    // positions are checked after these.
    Tick(Enemy::WIND_MAX);
    EXPECT_NEAR(enemy.x_, field().RightLimit(), 1);
    EXPECT_EQ(rock.x_, Cell(5, 2).DrawX());
    EXPECT_TRUE(control().gusList_.empty());
}

TEST_F(AurenEffectTest, TheRunnersLeaveOneLandedChestEachButNoMoreThanThereAreCells) {
    // With nothing to hand out, the appearance is over in its first frame.
    God(Auren::TREASURE_BOX).value_ = 0;
    EXPECT_EQ(Appear(Auren::TREASURE_BOX), 1);

    // More chests than the grid has cells. The surplus must neither stack up in a cell nor keep
    // the appearance from ending.
    God(Auren::TREASURE_BOX).value_ = 70;
    EXPECT_LT(Appear(Auren::TREASURE_BOX), 2000);
    Tick();
    for (const auto& row : control().map_) {
        for (const auto& cell : row) {
            ASSERT_EQ(cell.size(), 1u);
            EXPECT_TRUE(cell[0]->AsCasket() && cell[0]->CheckDamage());
        }
    }
}

TEST_F(AurenEffectTest, TheGiftsFillFoodAndMagicOrLeaveTwoPrayers) {
    const auto piece = std::make_shared<Equip>();
    piece->modelId_ = std::ranges::find_if(Xls::EquipDataList(), &EquipData::IsMagic)->id_;
    player().menu_[FORCE_EQUIPS].emplace_back(std::make_shared<UnitObj>(piece), 0, 0);
    EXPECT_EQ(Appear(Auren::FULL_CHARGE), 61);
    EXPECT_EQ(player().Food(), player().FoodMax());
    EXPECT_TRUE(piece->IsMagicEnable());

    // One prayer is already stored, and the two given are added to it, which makes 3. The gauge
    // itself stays at 0.
    player().auren_.add_ = 1;
    EXPECT_LT(Appear(Auren::GOD_ADD), 200);
    EXPECT_EQ(player().auren_.add_, 3);
    EXPECT_EQ(player().auren_.Point(), 0);
}

}  // namespace
}  // namespace kabbit
