/*
 * Starts the whole game on a headless host and follows it from the first frame through the notice,
 * the advertisement and loading to the title. Some tests use the playtest driver, while others
 * step the host themselves so that they can stop or stall the game at a chosen frame. Each test
 * has its own temporary data folder, where the presence and content of Save/0 show how far loading
 * got. With freeWorkers set, frames run while the loader is still at work.
 */
#include <climits>
#include <filesystem>

#include "ad/MobileInterstitialAd.h"
#include "data/StageData.h"
#include "form/BootForm.h"
#include "form/FormManager.h"
#include "form/GetNetScore.h"
#include "game/UserData.h"
#include "main/AppData.h"
#include "main/Main.h"
#include "main/Xls.h"
#include "support/GameFixture.h"

namespace kabbit {
namespace {

class BootFormTest : public ::testing::Test {
protected:
    // The options are copied or read when a host or driver is built, so tests finish changing them
    // before that.
    BootFormTest() { options.dataFolder = temp.Path(); }

    static BootForm& Boot() { return *AppData::GetInstance().frmBoot_; }

    // Declared in the fixture, so the folder outlives the driver or host that a test body creates
    // and that may write to it on the way out.
    TempFolder temp;
    playtest::DriverOptions options;
};

TEST_F(BootFormTest, TheNoticeAndTheAdvertisementComeBeforeTheTitle) {
    options.settings.interstitialAdId = "unit";
    playtest::Driver driver(options);
    EXPECT_FALSE(Boot().IsLoading());
    EXPECT_TRUE(temp.Exists("Save/0"));

    // A tap on the notice does not cut it short: 95 frames later the boot screen is still up.
    driver.Tap(160, 90);
    driver.Wait(95);
    EXPECT_EQ(driver.Screen(), "boot");
    driver.Wait(50);
    EXPECT_TRUE(driver.Host().IsShowingAd());
    EXPECT_EQ(Boot().ProcessStep(), BootForm::Step::Notice);

    driver.Key(platform::Key::Escape);
    driver.Wait(5);
    EXPECT_EQ(Boot().ProcessStep(), BootForm::Step::Pan);
    // One looping sound is the sign that the music started, and that nothing else was played
    // before it.
    const auto sounds = driver.Host().TakeSounds();
    ASSERT_EQ(sounds.size(), 1U);
    EXPECT_TRUE(sounds[0].loop);

    driver.Tap(10, 10);
    EXPECT_EQ(driver.Screen(), "title");
    EXPECT_TRUE(driver.TakeErrors().empty());
}

TEST_F(BootFormTest, ABrokenBundleIsNamedAndLeavesTheSaveAlone) {
    namespace fs = std::filesystem;
    // Kept before bundleFolder is pointed at the copy, since every round copies from the intact
    // bundle again.
    const std::string intact = options.bundleFolder;
    options.bundleFolder = temp / "bundle";
    for (const std::string folder : {"load", "com", "xls"}) {
        for (const bool missing : {true, false}) {
            SCOPED_TRACE(folder + (missing ? " missing" : " damaged"));
            temp.Write("Save/0", "the player's save");
            fs::remove_all(options.bundleFolder);
            fs::copy(intact, options.bundleFolder, fs::copy_options::recursive);
            // The archive is removed in both cases, and the damaged case then writes a text file
            // in its place.
            temp.Remove("bundle/Data/" + folder + ".zip");
            if (!missing) temp.Write("bundle/Data/" + folder + ".zip", "not an archive");

            platform::HeadlessHost host(options);
            host.Launch(std::make_unique<Main>());
            host.Step();
            EXPECT_FALSE(host.IsRunning());
            // If there was no failure, the empty string does not contain the folder name, so the
            // check fails as well.
            EXPECT_NE(host.Failure().value_or("").find(folder), std::string::npos) << host.Failure().value_or("");
            EXPECT_TRUE(temp.Read("Save/0") == "the player's save");
        }
    }
}

TEST_F(BootFormTest, ScoredStagesAreRankedAtStartLastStageFirst) {
    playtest::Driver driver(options);
    for (int id : {0, 1, 2, 3}) {
        // Stage 0 scores 100 and stage 2 scores 102. Stage 1 is open without a score and stage 3
        // has a score but is closed, so neither may be posted.
        Xls::StageDataList()[id].open_ = id != 3;
        Xls::StageDataList()[id].SetScore(0, id == 1 ? 0 : 100 + id);
    }
    // The restart below loads the stages from the save, so the scores have to be in it.
    AppData::GetInstance().SaveSystem();
    std::vector<std::string> posts;
    driver.Host().SetHttpHandler([&](const std::string&, const auto& field) {
        posts.push_back(field->value);
        // The last two lines are the ranking, 102 then 100, which puts the score of stage 0 in
        // second place.
        return std::string("OK\nOK\n102\n100\n");
    });

    driver.Restart();
    EXPECT_EQ(posts, (std::vector<std::string>{"2,102", "0,100"}));
    EXPECT_EQ(Xls::StageDataList()[0].NetRankValue(), "2");

    GetNetScore& refresher = GetNetScore::GetInstance();
    refresher.Start();
    // The second start must not queue the stages again: two more posts make 4, where a double
    // queue would make 6.
    refresher.Start();
    EXPECT_TRUE(Xls::StageDataList()[0].IsNetLoad()) << "a queued stage counts as loading";
    driver.Wait();
    EXPECT_FALSE(refresher.IsLoad());
    EXPECT_FALSE(Xls::StageDataList()[0].IsNetLoad());
    EXPECT_EQ(posts.size(), 4U);
}

TEST_F(BootFormTest, FramesRunBesideTheLoaderAndTheGameCanQuitAtAnyOfThem) {
    options.freeWorkers = true;
    platform::HeadlessHost host(options);
    // INT_MAX stands for no limit, so the last round runs until loading has ended and leaves the
    // save checked below.
    for (const int frames : {1, 3, 30, 300, INT_MAX}) {
        host.Launch(std::make_unique<Main>());
        host.Step();
        // Counts from 1 because the step above was the first frame. IsRunning is asked before
        // Boot, which needs a running game.
        for (int frame = 1; frame < frames && host.IsRunning() && Boot().IsLoading(); ++frame) host.Step();
        host.Shutdown();
        EXPECT_EQ(host.Failure(), std::nullopt);
    }
    EXPECT_TRUE(temp.Exists("Save/0"));
    EXPECT_TRUE(host.TakeErrors().empty());
}

/// The game, with a switch that keeps its workers waiting for the UI thread.
class StalledGame : public platform::Application {
public:
    static StalledGame& Launch(platform::HeadlessHost& host) {
        auto owner = std::make_unique<StalledGame>();
        // The reference is taken before ownership moves to the host, and is valid for as long as
        // the host keeps the game.
        StalledGame& game = *owner;
        host.Launch(std::move(owner));
        return game;
    }

    void OnStart() override { game_.OnStart(); }
    void OnUpdate() override { game_.OnUpdate(); }
    void OnLateUpdate() override {
        // Work that the loader hands to the UI thread is done in this call. Skipping it leaves the
        // loader waiting while updates and drawing go on.
        if (!stalled) game_.OnLateUpdate();
    }
    void OnDraw() override { game_.OnDraw(); }
    void OnFocus(bool) override {}
    void OnPause(bool) override {}
    void OnQuit() override { game_.OnQuit(); }
    void OnDestroy() override { game_.OnDestroy(); }
    std::int64_t NextUpdateDue() const override { return game_.NextUpdateDue(); }

    bool stalled = false;

private:
    Main main_;
    // Must follow main_, which it is bound to.
    platform::Application& game_ = main_;
};

TEST_F(BootFormTest, ASlowLoadHoldsBackTheTitleAndTheQuitQuestionButNotQuitting) {
    options.freeWorkers = true;
    options.settings.interstitialAdId = "unit";
    platform::HeadlessHost host(options);
    StalledGame& game = StalledGame::Launch(host);
    MobileInterstitialAd::GetInstance().Load();
    host.SettleWorkers();

    // One of these presses closes the advertisement; the others come before and after it.
    game.stalled = true;
    // Even turns press the key and odd turns release it, 60 frames apart, which makes four presses
    // and three releases.
    for (int press = 0; press < 7; ++press) {
        host.Events().SetKey(platform::Key::Escape, press % 2 == 0);
        host.Step(60);
    }
    EXPECT_EQ(Boot().ProcessStep(), BootForm::Step::Waiting);
    // A quit question would be a second form on the stack.
    EXPECT_EQ(FormManager::GetInstance().Forms().size(), 1U);

    host.Shutdown();
    EXPECT_EQ(host.Failure(), std::nullopt);
    EXPECT_TRUE(host.TakeErrors().empty());
    // The loader never got as far as writing a save, and quitting must not write one in its place.
    EXPECT_FALSE(temp.Exists("Save/0"));
}

TEST_F(BootFormTest, TheAdvertisementScreenLeavesTheUserDataToTheLoader) {
    options.freeWorkers = true;
    options.settings.interstitialAdId = "unit";
    platform::HeadlessHost host(options);
    StalledGame& game = StalledGame::Launch(host);
    host.Step();
    host.SettleWorkers();

    // A second boot stalls with user data in place, as the first does in its last moments.
    game.stalled = true;
    AppData& app = AppData::GetInstance();
    // The first boot has finished by now, so user_ is filled when the advertisement comes up again
    // in the new one.
    app.frmBoot_ = std::make_shared<BootForm>();
    FormManager::GetInstance().Push(app.frmBoot_);
    host.Step(110);
    EXPECT_TRUE(host.IsShowingAd());
    // A stamina clock still at 0 shows that the advertisement screen did not touch the user data.
    EXPECT_EQ(app.user_->stamina_.lastTime_, 0);
}

}  // namespace
}  // namespace kabbit
