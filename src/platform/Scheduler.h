#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace kabbit::platform {

/// The body of one `Worker` and the thread it runs on.
class Job {
public:
    explicit Job(std::function<void()> body) : body_(std::move(body)) {}
    ~Job();

    /// Starts the thread unless it has been started.
    void Launch();
    bool IsDone() const;
    /// Launches the job if need be, and blocks until its body has ended.
    void Wait();

private:
    void Run();

    std::function<void()> body_;
    mutable std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

/// The host's side of `Worker`: owns every background thread and decides when it runs.
class Scheduler {
public:
    enum class Mode {
        Free,      ///< A job starts at once and runs beside the frames.
        Lockstep,  ///< Jobs run one at a time inside `Settle`, so their effects land on the same frame in every run.
    };

    explicit Scheduler(Mode mode) : mode_(mode) {}
    ~Scheduler() { JoinAll(); }

    std::shared_ptr<Job> Start(std::function<void()> body);
    /// Whether any job has yet to end.
    bool IsBusy();
    /// Runs every job to its end, oldest first, calling `serve` meanwhile for those that wait on this thread.
    /// Gives up when `serve` returns false.
    void Settle(const std::function<bool()>& serve);
    void JoinAll();

private:
    std::shared_ptr<Job> OldestUnfinished();

    Mode mode_;
    std::mutex mutex_;
    std::deque<std::shared_ptr<Job>> jobs_;
};

}  // namespace kabbit::platform
