/*
 * Runs hosts with a scripted application and compares the order of its hooks with the expected
 * trace. ScriptedApp adds the name of a hook to a string and then runs the action a test has tied
 * to that name, which may throw, start workers or push window events. Most cases step a headless
 * host by hand, while the last lets DesktopHost run its own loop until it quits. Errors raised in
 * hooks and workers are read back from the host afterwards.
 */
#include "platform/Worker.h"
#include "platform/desktop/DesktopHost.h"
#include "support/HostFixture.h"
#include "support/HttpsServer.h"

namespace kabbit::platform {
namespace {

/// Writes down the hooks it gets, and runs the test's action for each.
class ScriptedApp : public Application {
public:
    using Actions = std::map<std::string, std::function<void()>>;

    ScriptedApp(std::string& trace, Actions actions) : trace_(trace), actions_(std::move(actions)) {}

    void OnStart() override { Hook("start"); }
    void OnUpdate() override { Hook("update"); }
    void OnLateUpdate() override {}
    void OnDraw() override { Hook("draw"); }
    void OnFocus(bool) override {}
    void OnPause(bool paused) override { Hook(paused ? "pause" : "resume"); }
    void OnQuit() override { Hook("quit"); }
    void OnDestroy() override { Hook("destroy"); }
    // Time 0 has already passed, so an update is due in every frame that isn't paused.
    std::int64_t NextUpdateDue() const override { return 0; }

private:
    void Hook(const std::string& name) {
        // The name is written before the action runs, so a hook that throws still appears in the
        // trace.
        trace_ += name + " ";
        if (actions_.contains(name)) actions_[name]();
    }

    // Refers to the test's string, which must outlive the app because the quit and destroy hooks
    // still write to it.
    std::string& trace_;
    Actions actions_;
};

void Throw() {
    throw std::runtime_error("oops");
}

class HostTest : public HostFixture {
protected:
    // The trace belongs to this class and is destroyed before the host in the base class. Shutting
    // down here lets the last hooks write while the string still exists.
    ~HostTest() override { host.Shutdown(); }
    void Launch(ScriptedApp::Actions actions = {}) {
        host.Launch(std::make_unique<ScriptedApp>(trace, std::move(actions)));
    }

    std::string trace;
};

TEST_F(HostTest, AnErrorInAHookIsReportedAndTheGameCarriesOn) {
    Launch({{"update", Throw}, {"draw", Throw}, {"quit", Throw}});
    host.Step(2);
    host.Shutdown();
    // A failing update doesn't keep its frame from being drawn, and a failing quit doesn't keep
    // destroy from running.
    EXPECT_EQ(trace, "start update draw update draw quit destroy ");
    EXPECT_EQ(host.TakeErrors(),
              (std::vector<std::string>{"update: oops", "draw: oops", "update: oops", "draw: oops", "quit: oops"}));
    EXPECT_FALSE(host.Failure());
}

TEST_F(HostTest, AnErrorAtTheStartIsFatalAndTheNextLaunchIsClean) {
    Launch({{"start", Throw}});
    host.Step();
    EXPECT_EQ(trace, "start quit destroy ");
    EXPECT_EQ(host.Failure(), "oops");

    // The same host is launched again, so the failure of the first launch has to be cleared.
    Launch();
    host.Step();
    EXPECT_TRUE(host.IsRunning());
    EXPECT_FALSE(host.Failure());
}

TEST_F(HostTest, NoFramesRunWhilePaused) {
    Launch();
    // The game isn't paused yet, so this call changes nothing and adds no "resume" to the trace.
    host.SetPaused(false);
    host.SetPaused(true);
    host.Step(3);
    host.SetPaused(false);
    host.Step();
    EXPECT_EQ(trace, "start pause resume update draw ");
}

TEST_F(HostTest, WorkersTakeTurnsBetweenUpdateAndDrawing) {
    // The first worker sleeps and still finishes before the second, so a sleep doesn't give up the
    // turn. The worker it starts queues behind those already waiting and comes third. Of the two
    // that throw, only the ordinary error is reported, since Cancelled counts as a normal end.
    const auto startWorkers = [this] {
        Worker([this] {
            Worker([this] { trace += "third "; });
            host.GetClock().Sleep(1000);
            trace += "first ";
        });
        Worker([this] { trace += "second "; });
        Worker([] { Throw(); });
        Worker([] { throw Cancelled(); });
    };
    const std::int64_t before = host.GetClock().MonotonicMillis();
    Launch({{"start", startWorkers}});
    host.Step();
    EXPECT_EQ(trace, "start update first second third draw ");
    EXPECT_EQ(host.TakeErrors(), std::vector<std::string>{"worker: oops"});
    // The worker's sleep of 1000 is not added to the clock, which moves by a single frame.
    EXPECT_EQ(host.GetClock().MonotonicMillis() - before, HeadlessHost::FRAME_MILLIS);
}

TEST_F(HostTest, OpensWebLinksOnly) {
    // The first three are refused for their scheme, for having none, and for a line break. Shell
    // characters in a query are no reason to refuse, and the link arrives unchanged.
    for (const char* url : {"file:///etc/passwd", "--help", "https://a.invalid/\nx", "https://a.invalid/?q=$(x)"}) {
        host.OpenUrl(url);
    }
    EXPECT_EQ(host.OpenedUrls(), std::vector<std::string>{"https://a.invalid/?q=$(x)"});
}

TEST(HostShutdownTest, CancelsAnExchangeAndWaitsForItsWorkerBeforeTheTeardown) {
    const HttpsServer server([](const auto&) { return HttpsServer::Reply{.stall = true}; });
    HeadlessOptions options;
    options.freeWorkers = true;
    options.http.trustedCertificates = server.CertificateFile();
    std::string trace;
    HeadlessHost host(options);

    const Worker worker([&] { host.GetHttp().Post(server.Url(), std::nullopt); });
    host.Launch(std::make_unique<ScriptedApp>(
        trace, ScriptedApp::Actions{{"destroy", [&] { EXPECT_FALSE(worker.IsRunning()); }}}));
    // Quitting has to wait until the request has arrived, or there might be no exchange in
    // progress to cancel.
    ASSERT_TRUE(server.AwaitRequests(1));
    host.Quit();
    host.Step();
    EXPECT_EQ(trace, "start quit destroy ");
    EXPECT_EQ(host.TakeErrors(), std::vector<std::string>{}) << "a time-out would show here";
}

TEST(DesktopHostTest, MinimisingPausesRestoringResumesAndClosingQuits) {
    const auto send = [](Uint32 type, Uint8 windowEvent = 0) {
        // SDL_Event is a union whose members all begin with the type, so SDL_QUIT can be sent
        // through the window member too.
        SDL_Event event{.window = {.type = type, .event = windowEvent}};
        SDL_PushEvent(&event);
    };
    // The driver must be chosen before the host opens its window. The override priority also beats
    // an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    std::string trace;
    DesktopHost host({.width = 64, .height = 64});
    // Each event sets off the next hook: minimising in start leads to pause, restoring there leads
    // to resume, and the first draw asks to quit. The error in update must not change the exit
    // code.
    const ScriptedApp::Actions actions{
        {"start", [&] { send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED); }},
        {"pause", [&] { send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED); }},
        {"update", Throw},
        {"draw", [&] { send(SDL_QUIT); }},
    };
    EXPECT_EQ(host.Run(std::make_unique<ScriptedApp>(trace, actions)), EXIT_SUCCESS);
    EXPECT_EQ(trace, "start pause resume update draw quit destroy ");
}

}  // namespace
}  // namespace kabbit::platform
