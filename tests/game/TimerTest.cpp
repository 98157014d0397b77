/*
 * Checks the timers that run on the wall clock: stamina, unit training, the two kinds of work,
 * boosts and the wait between advertisements. Tests start a timer, move the host's clock with Pass
 * or across a restart, and compare the value reached or the time left. Each Pass is one update
 * however much time it covers, which matters for boosts because they are counted in ticks.
 */
#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "save/SystemData.h"
#include "support/UserFixture.h"

namespace kabbit {
namespace {

constexpr std::int64_t MINUTE = 60'000;
constexpr std::int64_t DAY = 24 * 60 * MINUTE;

class TimerTest : public UserFixture {
protected:
    // A first update before each test lets the timers take the current time as their starting
    // point.
    TimerTest() { User().Update(); }

    void Pass(std::int64_t millis) {
        // A negative span turns the clock back.
        host.GetClock().SetWallMillis(host.GetClock().WallMillis() + millis);
        User().Update();
    }

    // Raises the shop entry's level directly, so no money is needed.
    static void Buy(int shopId) { Xls::ShopDataList()[shopId].lv_ = 1; }
    static Work& Shrine() { return User().work_[Work::TYPE_MONEY]; }
    static Work& Job() { return User().work_[Work::TYPE_TICKET]; }

    /// The seconds from now at which the notices of a pause are due.
    std::vector<std::int64_t> NoticeSeconds() {
        host.SetPaused(true);
        std::vector<std::int64_t> seconds;
        // Read while still paused; resuming afterwards lets a test ask again later.
        for (const auto& notice : host.GetNotifications().Scheduled()) {
            seconds.push_back((notice.fireAtMillis - host.GetClock().WallMillis()) / 1000);
        }
        host.SetPaused(false);
        return seconds;
    }
};

TEST_F(TimerTest, APointTakesJustOverAPeriodCountedFromWhenItWasSpent) {
    Stamina& stamina = User().stamina_;
    Pass(20 * MINUTE);
    // Set 20 minutes in, so the period has to count from here and not from the start of the test.
    stamina.SetValue(3);
    Pass(10 * MINUTE);
    EXPECT_EQ(stamina.Sec(), 1200);
    // The next point is 1200 seconds away and the one after it a full period of 1800 more, which
    // gives the notice for full stamina.
    EXPECT_EQ(stamina.NotifySec(), 3000);
    Pass(20 * MINUTE);
    EXPECT_EQ(stamina.Value(), 3);
    // At exactly 30 minutes the point is still missing; one more millisecond brings it.
    Pass(1);
    EXPECT_EQ(stamina.Value(), 4);
}

TEST_F(TimerTest, TimersRunWhileTheGameIsClosed) {
    Buy(ShopData::ID_OPEN_SHRINE);
    User().stamina_.SetValue(0);
    Xls::FighterModelList()[0].baseLv_ = 30;
    Xls::FighterModelList()[0].LvupStart();
    User().Update();
    // Saves, quits, moves the clock while nothing runs, then starts again. Afterwards the tests
    // fetch their objects anew and keep no reference from before the restart.
    const auto closeFor = [this](std::int64_t millis) {
        AppData::GetInstance().SaveSystem();
        driver.Quit();
        driver.Clock(millis / 1000);
        driver.Restart();
        User().Update();
    };

    closeFor(95 * MINUTE);
    // 95 minutes hold three periods of 30 with 5 minutes over, so 25 remain. The shrine earns 50
    // in each of the three.
    EXPECT_EQ(User().stamina_.Value(), 3);
    EXPECT_NEAR(User().stamina_.Sec(), 25 * 60, 1);
    EXPECT_EQ(Shrine().Value(), 150);
    EXPECT_FALSE(Xls::FighterModelList()[0].IsLvupEnd());

    closeFor(31 * DAY);
    // A month would earn far more than this, so both values stop at their limits.
    EXPECT_EQ(User().stamina_.Value(), 5);
    EXPECT_EQ(Shrine().Value(), 1000);
    EXPECT_EQ(Job().Value(), 0) << "the job has not been opened";
    EXPECT_TRUE(Xls::FighterModelList()[0].IsLvupEnd());
}

TEST_F(TimerTest, AClockSetBackAMonthDelaysTheTimerByAMonth) {
    User().stamina_.SetValue(4);
    Pass(-30 * DAY);
    // The moment at which the point is due stays fixed, so turning the clock back adds the whole
    // month to the remaining 30 minutes.
    const std::int64_t wait = (30 * DAY + 30 * MINUTE) / 1000;
    EXPECT_EQ(User().stamina_.Sec(), wait);
    EXPECT_EQ(NoticeSeconds(), std::vector{wait});
    Pass(30 * DAY + 30 * MINUTE + 1);
    EXPECT_EQ(User().stamina_.Value(), 5);
}

TEST_F(TimerTest, WorkLevelsSetThePeriodAndThePrice) {
    // Level 50 lies halfway between 1 and 99, and so does its period: (1800000 + 300000) / 2 =
    // 1050000. The price does not follow a straight line, as halfway would be 3725 and not 2500.
    const int cases[][3] = {{1, 1800000, 50}, {50, 1050000, 2500}, {99, 300000, 7400}};
    for (const auto& [lv, period, cost] : cases) {
        Shrine().lv_[Work::Data::TYPE_SPEED] = lv;
        EXPECT_EQ(Shrine().TimeMax(), period);
        EXPECT_EQ(Shrine().LvupCost(Work::Data::TYPE_SPEED), cost);
    }
    Job().lv_ = {49, 63, 2};
    EXPECT_EQ(Job().LvupCost(0), 2354);
    EXPECT_EQ(Job().LvupCost(1), 3894);
    EXPECT_EQ(Job().LvupCost(2), 52);
}

TEST_F(TimerTest, ABoostHurriesItsOwnTimerForNineHundredTicksOfPlay) {
    Buy(ShopData::ID_OPEN_SHRINE);
    Buy(ShopData::ID_OPEN_WORK_SHOP);
    FighterModel& unit = Xls::FighterModelList()[0];
    unit.LvupStart();
    User().Update();
    const ItemData& bell = ItemOfType(ItemData::TYPE_SHRINE_BOOST);
    const ItemData& headband = ItemOfType(ItemData::TYPE_TRAINING_BOOST);
    User().GetBoost(bell)->Active(bell);
    User().GetBoost(headband)->Active(headband);

    Pass(1000);
    // A step of exactly 1000 milliseconds brings no boost yet.
    EXPECT_EQ(Shrine().time_, 1000);
    Pass(MINUTE - 1000);
    EXPECT_EQ(User().shrineBoost_.activeTime_, 899) << "a long pause is still one tick";
    // The long step adds its own length plus the boost's value once, not once for each second that
    // passed.
    EXPECT_EQ(Shrine().time_, MINUTE + bell.value_ * 1000);
    EXPECT_EQ(unit.time_, MINUTE + headband.value_ * 1000);
    // The job is open as well but has no boost of its own, so it gains just the time that passed.
    EXPECT_EQ(Job().time_, MINUTE);

    // Each step is just over a second and so counts as a tick. 950 of them outlast the 899 that
    // are left, so the boost adds its value 900 times in all while plain time goes on.
    for (int tick = 0; tick < 950; ++tick) Pass(1001);
    EXPECT_EQ(unit.time_, MINUTE + 950 * 1001 + 900 * headband.value_ * 1000);
    EXPECT_EQ(User().shrineBoost_.itemId_, Boost::NO_ITEM);
}

TEST_F(TimerTest, TheAdvertisementWaitRunsDownToZero) {
    User().adWait_ = 30000;
    Pass(12000);
    EXPECT_EQ(User().adWait_, 18000);
    // A minute is more than the 18000 left, and the wait stops at 0 instead of going negative.
    Pass(MINUTE);
    EXPECT_EQ(User().adWait_, 0);
}

TEST_F(TimerTest, PausingSchedulesOneNoticeForEachRunningTimer) {
    EXPECT_TRUE(NoticeSeconds().empty());
    for (int id : {0, 1}) {
        Xls::FighterModelList()[id].baseLv_ = 2 + id;
        Xls::FighterModelList()[id].LvupStart();
    }
    Buy(ShopData::ID_OPEN_WORK_SHOP);
    // Two trainings and the opened job make three notices. The shrine was not bought and no
    // stamina was spent, so neither adds one.
    EXPECT_EQ(NoticeSeconds(), (std::vector<std::int64_t>{600, 901, 36002}));

    S::System::Int::SetNotify(0);
    // The same timers are still running; it is the setting that silences them.
    EXPECT_TRUE(NoticeSeconds().empty());
}

}  // namespace
}  // namespace kabbit
