/*
 * Checks the achievement screen, from the order of its rows to the tickets a claim pays and saves,
 * and then the list of values that sums up the player's progress. Goals are records of the data
 * tables and members of the user data that share the base AchieveBase. The fixture resets them, so
 * a test sees just those it opens with Goal. Show has to come before Rows and Claim, which need
 * its list and its screen.
 */
#include "data/ChipModel.h"
#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "form/parts/BattleStateInfo.h"
#include "main/Xls.h"
#include "support/MenuFixture.h"

namespace kabbit {
namespace {

/// Starts without any goal.
class AchieveTest : public MenuFixture {
protected:
    AchieveTest() {
        for (RecordTableBase* table : Xls::dataList()) {
            for (BaseData& record : *table) {
                // The qualified call runs AchieveBase's own reset and bypasses an override, so the
                // rest of the record stays as it is. Records that are no goals give a null pointer
                // and are passed over.
                if (auto* goal = dynamic_cast<AchieveBase*>(&record)) goal->AchieveBase::InitSystem();
            }
        }
        User().terrainAchieve_.InitSystem();
        User().gasAchieve_.InitSystem();
        User().waveAchieve_.InitSystem();
        User().casketAchieve_.InitSystem();
        User().aurenAchieve_.InitSystem();
        User().SetTicket(0);
    }

    static AchieveBase& Goal(AchieveBase& record, int count, int level = 0) {
        record.open_ = true;
        record.achieveCount_ = count;
        record.achieveLv_ = level;
        return record;
    }

    void Show() { list = Open(SubForm::CreateAchieve(nullptr)).ScrollLists().at(0); }
    std::vector<AchieveBase*> Rows() const { return dynamic_cast<ScrollListOf<AchieveBase*>&>(*list).list_; }
    // Rows are 30 units apart: row 1 is tapped at y = 74.
    void Claim(int row) { TapTwice(120, 44 + 30 * row); }

    std::shared_ptr<ScrollList> list;
};

TEST_F(AchieveTest, ClaimableGoalsLeadAndTheRestFollowByKind) {
    AchieveBase& chip = Goal(Xls::ChipModelList()[1], 0);
    AchieveBase& unit = Goal(Xls::FighterModelList()[0], 9);
    AchieveBase& enemy = Goal(Xls::EnemyModelList()[0], 10);
    AchieveBase& gas = Goal(User().gasAchieve_, 1);
    AchieveBase& gods = Goal(User().aurenAchieve_, 10);
    // This goal and the next two must get no row: one at count 0, one past its last level, and one
    // excluded by isNoAchieve_.
    Goal(User().waveAchieve_, 0);
    Goal(Xls::MagicDataList()[0], 9999, 28);
    Goal(Xls::EnemyModelList()[1], 10);
    Xls::EnemyModelList()[1].isNoAchieve_ = true;
    Show();
    EXPECT_EQ(Rows(), (std::vector{&enemy, &gods, &chip, &unit, &gas}));
}

TEST_F(AchieveTest, EachClaimPaysOneLevelAndIsSaved) {
    // A count of 60 covers two levels, which pay 50 and 75 tickets. The third claim pays nothing,
    // since the next level needs 100.
    Goal(Xls::ChipModelList()[0], 60);
    Show();
    for (const int tickets : {50, 125, 125}) {
        Claim(0);
        EXPECT_EQ(User().Ticket(), tickets);
    }
    EXPECT_TRUE(driver.FindText("60/100"));

    // Gives up the test's share in the list, so that it doesn't outlive the screen across the
    // restart.
    list.reset();
    Restart();
    EXPECT_EQ(User().Ticket(), 125);
    EXPECT_EQ(Xls::ChipModelList()[0].achieveLv_, 2);
}

TEST_F(AchieveTest, TheLastLevelRemovesItsRowAndTheCapRefusesMore) {
    AchieveBase& first = Goal(Xls::ChipModelList()[0], 10);
    Goal(Xls::ChipModelList()[1], 9999, 27);
    User().SetTicket(9990);
    Show();
    Claim(1);
    EXPECT_EQ(User().Ticket(), 10000);
    EXPECT_EQ(Rows(), std::vector{&first});
    // The claimed row 1 is gone, so the selection has to fall back to a row that exists.
    EXPECT_EQ(list->Select(), 0);

    Claim(0);
    EXPECT_EQ(LastToast(), "これ以上獲得出来ません");
    EXPECT_EQ(first.achieveLv_, 0);
}

using BattleStateTest = GameFixture;

std::string Values() {
    std::string values;
    for (const BattleStateInfo& row : BattleStateInfo::List()) values += row.value_ + " ";
    return values;
}

TEST_F(BattleStateTest, ShowsWhatHasBeenEarned) {
    EXPECT_TRUE(Values().starts_with("0 +0% +0% +0% +0% 10 ")) << Values();
    EXPECT_TRUE(Values().ends_with(" +0 +0% +0% +0% -0% +0 +0% 0.0% 0 ")) << Values();

    // The best difficulties of the stages add up to the first value: 3 + 4 = 7.
    Xls::StageDataList()[0].maxDifficult_[1] = 3;
    Xls::StageDataList()[2].maxDifficult_[0] = 4;
    Xls::ShopDataList()[ShopData::ID_DEFENCE_LONG_RANGE].lv_ = 1;
    // The fourth ratio is shown as a reduction, -4%, and the fifth in hundredths, 150 as +1.5.
    AppData::GetInstance().user_->unitRatio_ = {1, 2, 3, 4, 150};
    const std::string ranged = Lib::DecimalText(ShopData::GetTypeValue(ShopData::DEFENCE_LONG_RANGE) / 10.0);
    EXPECT_TRUE(Values().starts_with("7 ")) << Values();
    EXPECT_NE(Values().find(" +1% +2% +3% -4% +1.5 +0% " + ranged), std::string::npos) << Values();
}

}  // namespace
}  // namespace kabbit
