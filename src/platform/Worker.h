#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

namespace kabbit::platform {

/// Thrown in a worker whose wait has been given up because the game is quitting.
class Cancelled : public std::runtime_error {
public:
    Cancelled() : std::runtime_error("the game is quitting") {}
};

class Job;

/// A background thread. The game starts threads only this way, so that the host can wait for all of them when it quits
/// and a headless run can order them repeatably.
///
/// `Cancelled` ends the body quietly, and any other exception goes to `Host::ReportError`. The host joins the thread,
/// so a handle can be dropped or replaced at any time without blocking; what the body uses must live until it ends or
/// until `Application::OnDestroy`. A body may wait for the UI thread's task queue, but not for a later frame.
class Worker {
public:
    Worker() = default;
    explicit Worker(std::function<void()> body);

    /// Once this is false, everything the body wrote is visible.
    bool IsRunning() const;
    /// Blocks until the body has ended. On the UI thread, only for a body that can't be waiting for that thread.
    void Join() const;

private:
    std::shared_ptr<Job> job_;
};

}  // namespace kabbit::platform
