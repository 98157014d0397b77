/*
 * Checks a stage's parts, achievements, spawn curves and tables, and its online ranking. The first
 * tests work on records alone. The ranking tests run a local HTTPS server beside the host: a
 * refresh is queued on the stage and carried out by a worker, while the test steps the host until
 * the loading flag falls. Two scores set in the constructor give stage 2 a total of 700, which the
 * request sends and the rank is looked up by.
 */
#include <set>

#include "data/StageData.h"
#include "platform/Worker.h"
#include "support/HttpsServer.h"
#include "support/RecordFixture.h"

namespace kabbit {
namespace {

using StageDataTest = RecordFixture;

TEST_F(StageDataTest, PartsOpenOneAfterAnother) {
    StageData& stage = Stage();
    stage.clear_ = {true, false, false};
    stage.new_ = {true, false, false};
    // One cleared part opens the next, so two are open; with all three cleared the count stays at
    // 3.
    EXPECT_EQ(stage.PageInfo().open, 2);
    EXPECT_TRUE(stage.IsNew());
    // A true entry in new_ means the part has been seen already. The third entry is still false
    // but does not count, as that part is not open.
    stage.new_[1] = true;
    EXPECT_FALSE(stage.IsNew());
    stage.clear_ = {true, true, true};
    EXPECT_EQ(stage.PageInfo().open, 3);
}

TEST_F(StageDataTest, AchievementsFollowTheirTables) {
    StageData& stage = Stage();
    stage.name_ = "森";
    stage.maxDifficult_ = {10, 9, 5};
    stage.achieveLv_ = 4;
    // The difficulties add up to 10 + 9 + 5 = 24, one short of the goal.
    EXPECT_EQ(stage.AchieveExplain(), "森 合計難易度 25達成");
    EXPECT_FALSE(stage.IsAchieveTermOk());

    FighterModel& unit = Unit();
    unit.achieveLv_ = 27;
    unit.achieveCount_ = 9999;
    EXPECT_TRUE(unit.IsAchieveTermOk() && !unit.IsAchieveLvMax());
    EXPECT_EQ(unit.AchieveGetValue(), 1000);
    ++unit.achieveLv_;
    EXPECT_TRUE(unit.IsAchieveLvMax());
}

TEST_F(StageDataTest, CurvesRunOverTheLongestPart) {
    StageData& stage = Stage();
    stage.appearMin_ = 100;
    stage.appearMax_ = 60;
    stage.appearLast_ = -80;
    stage.numMin_ = 10;
    stage.numMax_ = 30;
    stage.numLast_ = 40;
    // Halfway, the value between 100 and 60 is 80, and half of appearLast_ takes off another 40.
    // At the end 60 - 80 would be -20, which is held at 0.
    EXPECT_EQ(stage.AppearValue(2, 50), 40);
    EXPECT_EQ(stage.AppearValue(4, 100), 0);
    EXPECT_EQ(stage.GetNum(0, 49), 1);
    EXPECT_EQ(stage.GetNum(2, 100), 5);
}

TEST_F(StageDataTest, SpawnRowsCountFromTheirDayAndWithinTheirHours) {
    Stage(0).table_ = {{9, 0, 100, 50, 8}, {0, 0, 100, 50, 5}};
    StageData& stage = Stage(2);
    // A row holds its first day, the hours it covers in percent, a weight and the enemy's id. It
    // stays valid on later days, and both ends of the hours are included, so 50 falls into the
    // first two rows.
    stage.table_ = {{1, 0, 50, 20, 5}, {1, 50, 100, 20, 6}, {2, 0, 100, 20, 7}};
    const auto spawned = [&](auto... when) {
        std::set<int> ids;
        for (int i = 0; i < 100; ++i) ids.insert(stage.GetEnemyId(when...));
        return ids;
    };
    // No row has started on day 0, which gives the id 0.
    EXPECT_EQ(spawned(0, 50), std::set{0});
    EXPECT_EQ(spawned(1, 50), (std::set{5, 6}));
    EXPECT_EQ(spawned(2, 51), (std::set{6, 7}));
    EXPECT_EQ(spawned(1), (std::set{5, 6}));
    // Earlier stages count in full, even the row for day 9, while stage 2 counts up to day 1 and
    // so leaves out 7. An id met twice, like 5, keeps its first place.
    EXPECT_EQ(StageData::GetMonsterId(2, 1), (std::vector{8, 5, 6}));
    EXPECT_EQ(StageData::GetMonsterId(9, 0), (std::vector{8, 5, 6, 7}));
}

/// Comes first among the bases, because the host needs the server's address.
struct RankingServer {
    platform::HeadlessOptions Options() const {
        platform::HeadlessOptions options;
        options.freeWorkers = true;
        options.settings.rankingUrl = server.Url();
        options.http.trustedCertificates = server.CertificateFile();
        return options;
    }

    void Answer(HttpsServer::Reply next) {
        const std::lock_guard lock(mutex);
        reply = std::move(next);
    }

    // The mutex and the reply stand before the server because its handler uses both: they must
    // exist before it starts and outlast it.
    std::mutex mutex;
    HttpsServer::Reply reply;
    HttpsServer server{[this](const HttpsServer::Request&) {
        const std::lock_guard lock(mutex);
        return reply;
    }};
};

class StageRankingTest : protected RankingServer, public RecordFixture {
protected:
    StageRankingTest() : RecordFixture(Options()) {
        host.Launch(std::make_unique<IdleApp>());
        Stage(2).SetScore(0, 300);
        Stage(2).SetScore(2, 400);
    }

    static platform::Worker StartRefresh() {
        // Queuing comes before the worker starts, so the loading flag is already up when a caller
        // begins to wait for it to fall.
        Stage(2).QueueNetScore();
        EXPECT_TRUE(Stage(2).IsNetLoad());
        return platform::Worker([] { Stage(2).UpdateNetScore(); });
    }
};

TEST_F(StageRankingTest, EachReplyReplacesTheRanking) {
    const struct {
        std::string reply;
        std::vector<int> scores;
        std::string rank;
        std::string logged;
    } cases[] = {
        {"OK\r\n700\r\n\r\n1000\r\n900\r\n700\r\n700\r\n", {1000, 900, 700, 700}, "3"},
        {"NG,closed today", {}, "", "closed today"},
        {"OK\n1\n900", {900}, "--"},
        {"OK\n3\n800\n<html>\n700", {800}, "--", "<html>"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.reply);
        Answer({expected.reply});
        const platform::Worker refresh = StartRefresh();
        while (Stage(2).NetRanking().loading) host.Step();

        EXPECT_EQ(Stage(2).NetRanking().scores, expected.scores);
        EXPECT_EQ(Stage(2).NetRankValue(), expected.rank);
        EXPECT_TRUE(expected.logged.empty() || host.HasLogged(expected.logged));
    }
    const HttpsServer::Request request = server.Requests().at(0);
    EXPECT_TRUE(request.target.starts_with("/ranking/rank.php?")) << request.target;
    EXPECT_EQ(request.body, "data=2%2C700");
}

TEST_F(StageRankingTest, ASilentServerBlocksNeitherTheScreensNorQuitting) {
    Answer({.stall = true});
    const platform::Worker first = StartRefresh();
    const platform::Worker second = StartRefresh();
    while (server.Requests().empty() && Stage(2).IsNetLoad()) host.Step();

    // With the request still unanswered, setting a score, adding up 300 + 50 + 400 and saving must
    // all return.
    Stage(2).SetScore(1, 50);
    EXPECT_EQ(Stage(2).TotalScore(), 750);
    EXPECT_TRUE(Stage(2).NetRanking().loading);
    App().SaveSystem();

    host.Shutdown();
    EXPECT_FALSE(first.IsRunning() || second.IsRunning());
}

}  // namespace
}  // namespace kabbit
