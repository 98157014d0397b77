/*
 * Checks the services around the main loop with an app that does nothing itself. Other threads
 * hand tasks to the UI thread, which runs them when the host steps or the queue is drained.
 * Quitting has to fail those who wait before the teardown begins. The storage and web tests share
 * the same fixture, whose server address and app id are set before the launch.
 */
#include <filesystem>
#include <thread>

#include "library/io/Http.h"
#include "library/io/Storage.h"
#include "library/notification/Notification.h"
#include "library/ui/MainBase.h"
#include "library/ui/SoundPlayer.h"
#include "library/util/Teardown.h"
#include "platform/Worker.h"
#include "support/ErrorOf.h"
#include "support/HostFixture.h"

namespace kabbit {
namespace {

using platform::Worker;
using Texts = std::vector<std::string>;

class IdleApp : public MainBase {
public:
    IdleApp() { Init(*this); }
    void OnCreate() override {}
    void OnUpdate() override {}
    void OnDraw() override {}
    std::int64_t NextUpdateDue() const override { return 0; }
};

platform::HeadlessOptions WithServer() {
    platform::HeadlessOptions options;
    options.settings.rankingUrl = "https://scores.test/";
    options.settings.appId = "app";
    return options;
}

class MainBaseTest : public HostFixture {
protected:
    MainBaseTest() : HostFixture(WithServer()) { host.Launch(std::make_unique<IdleApp>()); }

    // There is a current app from the launch in the constructor until the shutdown, so this must
    // not be used after host.Shutdown().
    MainBase& App() { return *MainBase::GetCurrentApp(); }
};

TEST_F(MainBaseTest, AWaitingWorkerGetsTheResultOrTheErrorFromTheUiThread) {
    std::thread::id ranOn;
    std::string error;
    Worker([&] {
        ranOn = MainBase::RunOnUiThread([] { return std::this_thread::get_id(); });
        // The inner call throws on the UI thread, but the error comes out of the call that waits
        // on the worker, where ErrorOf() catches it.
        error = ErrorOf([] { MainBase::RunOnUiThread([] { throw std::runtime_error("broken"); }); });
    });
    host.Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(error, "broken");
}

TEST_F(MainBaseTest, ADrainRunsTasksInOrderIncludingLateOnes) {
    std::string order;
    const auto queue = [](const MainBase::UIMethod& task) {
        // The task is handed over from a short-lived thread, as a call from the UI thread itself
        // would run at once. It passes false for not waiting, because join() blocks the very
        // thread that would have to run the task.
        std::thread([&] { MainBase::RunOnUiThread(task, false); }).join();
    };
    queue([&] {
        order += 'a';
        queue([&] { order += 'c'; });
    });
    queue([] { throw std::runtime_error("nobody waits for this"); });
    queue([&] { order += 'b'; });
    // Already on the UI thread, so this runs immediately and comes before everything that was
    // queued.
    MainBase::RunOnUiThread([&] { order += '!'; }, false);
    // Task a queues c while the drain is running, and c still gets its turn, after b. The task
    // that throws stops none of the others.
    EXPECT_EQ(App().ExecuteUIMethods(), 3);
    EXPECT_EQ(order, "!abc");

    queue([&] { order += 'd'; });
    App().Terminate();
    host.Step();
    EXPECT_EQ(order, "!abc");
    EXPECT_FALSE(host.IsRunning());
}

TEST_F(MainBaseTest, QuittingFailsWaitingWorkersBeforeAnythingIsTornDown) {
    Texts events;
    // Forms go first although they were added first. Within the default stage the order is the
    // reverse of adding, so newer comes before older.
    Teardown::Add([&] { events.emplace_back("forms"); }, Teardown::Stage::Forms);
    Teardown::Add([&] { events.emplace_back("older"); });
    Teardown::Add([&] { events.emplace_back("newer"); });
    std::atomic<bool> started = false;
    const Worker worker([&] {
        started = true;
        // Asks twice, so that a second request after the first failure is refused as well instead
        // of waiting for ever.
        for (int i = 0; i < 2; ++i) events.push_back(ErrorOf([] { MainBase::RunOnUiThread([] {}); }));
    });
    // Joining from elsewhere starts the worker without the UI thread serving it.
    std::thread starter([&] { worker.Join(); });
    while (!started) std::this_thread::yield();
    App().OnQuit();
    // The worker has to be finished before the shutdown adds its own events, as both write to the
    // same list without a lock.
    starter.join();
    host.Shutdown();
    EXPECT_EQ(events, (Texts{"the game is quitting", "the game is quitting", "forms", "newer", "older"}));
}

TEST_F(MainBaseTest, LeavingTheGameSchedulesOneFreshSetOfNotifications) {
    Notification& notification = Notification::GetInstance();
    notification.Init("00", "Game", "通知");
    notification.notifyEvent = [&] { notification.SendText(60, "Rested", "Stamina is full"); };
    const auto& scheduled = host.GetNotifications().Scheduled();

    host.SetPaused(true);
    EXPECT_TRUE(SoundPlayer::GetInstance().IsPaused());
    // A second pause without a return in between must replace the notification, not add another.
    App().OnPause(true);
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].channelId, "00");
    // The delay is given in seconds and the schedule is kept in milliseconds.
    EXPECT_EQ(scheduled[0].fireAtMillis, host.GetClock().WallMillis() + 60'000);

    host.SetPaused(false);
    EXPECT_FALSE(SoundPlayer::GetInstance().IsPaused());
    EXPECT_TRUE(scheduled.empty());
    // Shutting down counts as leaving too, so the notification that the return had removed is
    // scheduled once more.
    host.Shutdown();
    EXPECT_EQ(scheduled.size(), 1u);
}

using StorageTest = MainBaseTest;

TEST_F(StorageTest, RecordsAreReplacedWhole) {
    // Reading a record that doesn't exist gives nothing and must not create the folder either.
    EXPECT_FALSE(Storage::ReadRecord(0));
    EXPECT_FALSE(temp.Exists("data/Save"));

    Storage::WriteRecord(0, AsBytes("a long record"));
    // A second name for the same file contents. Writing into the old file would change what this
    // name shows, while putting a new file in its place leaves it alone.
    std::filesystem::create_hard_link(temp / "data/Save/0", temp / "old");
    Storage::WriteText("0", "short");
    Storage::WriteRecord(1, {});
    EXPECT_EQ(temp.Read("data/Save/0"), "short");
    EXPECT_EQ(temp.Read("old"), "a long record") << "the old file must never be written to";
    // An empty record is still a record, unlike the missing one at the start.
    EXPECT_EQ(Storage::ReadRecord(1), Bytes());
}

TEST_F(StorageTest, AFailedWriteReachesTheWorkerThatAsked) {
    // With a plain file under the folder's name, the folder can't be made and the write has to
    // fail.
    temp.Write("data/Save", "a file in the folder's place");
    Worker([] { EXPECT_THROW(Storage::WriteText("0", "x"), std::system_error); });
    host.Step();
}

using HttpTest = MainBaseTest;

TEST_F(HttpTest, TheAddressCarriesThePlatformThePackageAndTheTime) {
    host.SetHttpHandler([](const std::string& url, const auto& field) {
        return url + (field ? " " + field->name + "=" + field->value : "");
    });
    // The time is part of the address, so the clock is fixed to make it predictable.
    host.GetClock().SetWallMillis(1234);
    EXPECT_EQ(Http::Connect("rank.php", Http::Post{"data", "1,20"}),
              "https://scores.test/ranking/rank.php?platform=android&pkg=app&1234 data=1,20");
    // An address that already has a query is continued with &. The one without .php, below, gets
    // only the time.
    EXPECT_EQ(Http::Connect("a.php?b", {}), "https://scores.test/ranking/a.php?b&platform=android&pkg=app&1234");
    EXPECT_EQ(Http::Connect("list", {}), "https://scores.test/ranking/list?1234");
}

TEST_F(HttpTest, RefusalsAreErrors) {
    // Only a reply whose first field is NG is a refusal, so an empty one and "OK,NG" pass. The
    // reason is the next field that isn't empty, with its spaces trimmed.
    const std::pair<const char*, const char*> cases[] = {{"NG,, closed ,x", "closed"},
                                                         {"NG", "the server refused without a reason"},
                                                         {"", "no error"},
                                                         {"OK,NG", "no error"}};
    for (const auto& reply : cases) {
        host.SetHttpHandler([&](const auto&, const auto&) { return reply.first; });
        EXPECT_EQ(ErrorOf([] { Http::Connect("rank.php", {}); }), reply.second);
    }

    Http::ErrText() = "this thread's";
    // The error text belongs to each thread, so a request made on the worker must leave this
    // thread's text as it was.
    Worker([] { Http::Connect("rank.php", {}); }).Join();
    EXPECT_EQ(Http::ErrText(), "this thread's");
}

}  // namespace
}  // namespace kabbit
