/*
 * Runs the game against a local HTTPS server and checks the ranking screen, from the request it
 * sends to the text it shows. The game runs in simulated frames while the requests take real time,
 * so the tests poll with short sleeps until the screen changes. One stage's request can be left
 * unanswered to hold up the connection.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "data/StageData.h"
#include "form/GetNetScore.h"
#include "form/SubForm.h"
#include "main/Xls.h"
#include "support/GameFixture.h"
#include "support/HttpsServer.h"

namespace kabbit {
namespace {

/// Built before the game, which needs its address.
struct ScoreServer {
    playtest::DriverOptions Options() const {
        playtest::DriverOptions options;
        options.freeWorkers = true;
        options.settings.rankingUrl = server->Url();
        options.http.trustedCertificates = server->CertificateFile();
        return options;
    }

    /// The stage whose request gets no answer.
    std::atomic<int> stalled = -1;
    // Answers every request with the same three scores. At -1 no stage matches the prefix; at 1
    // the body "data=1..." is held back.
    std::optional<HttpsServer> server{std::in_place, [this](const HttpsServer::Request& request) {
                                          const bool stall =
                                              request.body.starts_with("data=" + std::to_string(stalled));
                                          return HttpsServer::Reply{"OK\n3\n1234567\n4200\n77\n", 200, stall};
                                      }};
};

// Bases are built in this order and destroyed in reverse, so the server is up when Options is
// called and outlives the game.
class RankingTest : protected ScoreServer, public GameFixture {
protected:
    RankingTest() : GameFixture(Options()) {
        // The load begun at the start must be over before scores exist; otherwise it might send
        // them and spoil the request counts below.
        Await([] { return !GetNetScore::GetInstance().IsLoad(); });
        for (const int id : {0, 1}) {
            Stage(id).open_ = true;
            Stage(id).SetScore(0, 4200);
        }
    }

    static StageData& Stage(int id) { return Xls::StageDataList()[id]; }

    /// Frames take no time here, but the network does.
    void Await(const std::function<bool()>& done) {
        ASSERT_TRUE(driver.WaitUntil(
            [&] {
                // A real pause between checks gives the network threads time to work.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return done();
            },
            10'000));
    }

    /// The texts of the ranking screen, which lies over the title.
    std::string Shown() {
        std::string shown;
        for (const playtest::ScreenText& text : driver.Texts()) shown += text.text + "|";
        return shown;
    }

    bool IsConnecting() { return Shown().find("Connecting") != std::string::npos; }
};

TEST_F(RankingTest, ShowsTheScoresOfTheServer) {
    Open(SubForm::CreateNetRank(Stage(0)));
    Await([&] { return !IsConnecting(); });
    // The player's 4200 equals the second score, which gives rank 2. In the request, %2C is an
    // encoded comma between stage 0 and its score.
    EXPECT_NE(Shown().find("1|1,234,567|2|4,200|3|77|Total Score |4,200| Rank| 2|"), std::string::npos) << Shown();
    ASSERT_EQ(server->Requests().size(), 1u);
    EXPECT_EQ(server->Requests()[0].body, "data=0%2C4200");
}

TEST_F(RankingTest, StaysUsableWithoutAServer) {
    // The game keeps the address, but nothing listens there any more.
    server.reset();
    Open(SubForm::CreateNetRank(Stage(0)));
    Await([&] { return !IsConnecting(); });
    EXPECT_EQ(Shown().find("Rank"), std::string::npos) << Shown();
    // Tapping and moving in a list without scores must do no harm, and the way back must still
    // work.
    driver.Tap(160, 60);
    driver.Key(platform::Key::Down);
    driver.TapText("戻る");
    EXPECT_EQ(driver.Screen(), "title");
}

TEST_F(RankingTest, WaitsForItsTurnInTheRefreshAndLetsTheGameQuitMeanwhile) {
    // The refresh gets stuck on stage 1. The screen's own request for stage 0 may not go out until
    // that ends, so the count stays at 1 after 60 frames.
    stalled = 1;
    GetNetScore::GetInstance().Start();
    Open(SubForm::CreateNetRank(Stage(0)));
    ASSERT_TRUE(server->AwaitRequests(1));
    driver.Wait(60);
    EXPECT_TRUE(IsConnecting());
    EXPECT_EQ(server->Requests().size(), 1u);
    // Quitting has to succeed while the request is still unanswered.
    driver.Quit();
}

}  // namespace
}  // namespace kabbit
