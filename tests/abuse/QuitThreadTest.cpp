// Workers run beside the frames here, as on the desktop. These tests say most under the thread sanitizer.

#include <atomic>
#include <thread>

#include "data/StageData.h"
#include "form/BootForm.h"
#include "form/FormManager.h"
#include "form/GetNetScore.h"
#include "form/SubForm.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "playtest/AdvancedSave.h"
#include "playtest/Monkey.h"
#include "support/GameFixture.h"
#include "support/HttpsServer.h"

namespace kabbit {
namespace {

// As the first base of the fixture, this is built before the driver and destroyed after it, so the
// server is there for as long as the game may call it.
struct RankingServer {
    RankingServer() {
        options.freeWorkers = true;
        options.settings.interstitialAdId = "unit";
        options.settings.rankingUrl = server.Url();
        options.http.trustedCertificates = server.CertificateFile();
    }

    std::atomic<bool> stalling = false;
    // The handler reads `stalling` for each request, so a test can switch it while the server
    // runs. It must be declared before the server, whose threads may use it; being atomic, it
    // needs no lock.
    HttpsServer server{[this](const auto&) { return HttpsServer::Reply{"OK\nOK\n900\n800\n", 200, stalling}; }};
    playtest::DriverOptions options;
};

/// A player whose every stage is ranked at each start.
class QuitThreadTest : protected RankingServer, public ::testing::Test {
protected:
    QuitThreadTest() {
        AwaitLoading();
        // The save is made only once loading is over, and the stage count is read from the loaded
        // tables.
        playtest::MakeAdvancedSave();
        stages = Xls::StageDataList().Length();
    }
    ~QuitThreadTest() override {
        // Quitting first ends the game, so the checks below see what the shutdown itself has
        // reported or written.
        driver.Quit();
        EXPECT_EQ(driver.Host().Failure(), std::nullopt);
        EXPECT_EQ(driver.TakeErrors(), std::vector<std::string>());
        EXPECT_EQ(temp.List("Save").front(), "0");
        EXPECT_FALSE(temp.Exists("Save/0.damaged-1"));
    }

    static bool IsLoading() { return AppData::GetInstance().frmBoot_->IsLoading(); }

    /// Frames take no time here and workers do, so this has no limit but the test's own.
    void RunUntil(const std::function<bool()>& done) {
        while (!done()) {
            driver.Wait();
            std::this_thread::yield();
        }
    }
    /// Returns the frames that it took.
    int AwaitLoading() {
        int frames = 0;
        // Counts before it checks, so the result is at least 1.
        RunUntil([&] { return ++frames, !IsLoading(); });
        return frames;
    }
    void Restart() {
        driver.Restart();
        AwaitLoading();
    }

    // Called from the initializer of `driver`, so `temp` has to be declared above it.
    playtest::DriverOptions WithSaves() {
        options.dataFolder = temp.Path();
        return options;
    }

    TempFolder temp;
    playtest::Driver driver{WithSaves()};
    int stages = 0;
};

TEST_F(QuitThreadTest, AtAnyPointOfTheBoot) {
    constexpr int STEPS = 12;
    driver.Restart();
    const int whole = AwaitLoading();
    for (int step = 0; step <= STEPS; ++step) {
        driver.Restart();
        // If the whole boot took 60 frames, step 5 waits for 25 of them. Workers run in real time,
        // so a boot may also finish sooner, which ends the wait. The next restart then quits at
        // that point.
        driver.WaitUntil(std::not_fn(IsLoading), whole * step / STEPS);
        // Being put away and brought back reaches the sounds and the notifications.
        for (const bool paused : {true, false}) driver.Host().SetPaused(paused);
    }
    Restart();
    EXPECT_EQ(Xls::StageDataList()[0].Score(0), 1500);
}

TEST_F(QuitThreadTest, BetweenAndDuringRankings) {
    for (const bool stalls : {false, true}) {
        for (const int answered : {0, 1, stages - 1}) {
            driver.Quit();
            // The server keeps its old requests, so new ones are counted from here, after the old
            // game has quit.
            const std::size_t before = server.Requests().size();
            stalling = stalls;
            Restart();
            FormManager::GetInstance().Push(SubForm::CreateNetRank(Xls::StageDataList()[0]));
            GetNetScore::Fetch(Xls::StageDataList()[stages - 1]);
            // With `answered` at 1, this waits for the second request. A stalling server is asked
            // to show only one. The next round's Quit, or the destructor, then cuts in.
            RunUntil([&] { return server.Requests().size() > before + (stalls ? 0 : answered); });
        }
    }
}

TEST_F(QuitThreadTest, DuringAnAdvertisement) {
    stalling = true;
    for (const int frames : {0, 1, 2, 60, 200}) {
        driver.Restart();
        RunUntil([this] { return driver.Screen() == "interstitial_ad"; });
        driver.Wait(frames);

        // Ends the first game while its advertisement is still up.
        Restart();
        driver.Key(platform::Key::Escape);
        bool rewarded = false;
        FormManager::GetInstance().Push(SubForm::CreateRewardAd([&](const std::string&, double) { rewarded = true; }));
        driver.Wait(frames);
        // The callback holds a reference to `rewarded`, so the game must be gone before the round
        // ends.
        driver.Quit();
        EXPECT_FALSE(rewarded) << "the reward comes when the advertisement is closed";
    }
}

TEST_F(QuitThreadTest, WheneverAMonkeyLikes) {
    Restart();
    playtest::Monkey(driver, 1).Play(6000);
}

}  // namespace
}  // namespace kabbit
