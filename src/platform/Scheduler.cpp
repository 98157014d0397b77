/*
 * Runs each body on its own thread and holds the job in a queue until it has ended. In Free mode
 * the thread starts with the job, otherwise when Settle, JoinAll or a Wait gets to it. Ended jobs
 * leave the queue when OldestUnfinished next looks through it.
 */
#include "platform/Scheduler.h"

#include <chrono>

#include "platform/Host.h"
#include "platform/Worker.h"

namespace kabbit::platform {

Job::~Job() {
    // Destroying a joinable std::thread ends the program. A job that was never launched has
    // nothing to join.
    if (thread_.joinable()) thread_.join();
}

void Job::Launch() {
    const std::lock_guard lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread(&Job::Run, this);
}

bool Job::IsDone() const {
    const std::lock_guard lock(mutex_);
    return done_;
}

void Job::Wait() {
    // In Lockstep mode nothing may have started the job yet, and the wait below would never end.
    Launch();
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return done_; });
}

void Job::Run() {
    try {
        body_();
    } catch (const Cancelled&) {
        // The game is quitting, and nobody is left to want the result.
    } catch (const std::exception& error) {
        CurrentHost().ReportError(std::string("worker: ") + error.what());
    }
    // The scheduler holds the job until it is done, so whatever the body captured can't take the job down with it.
    body_ = nullptr;
    const std::lock_guard lock(mutex_);
    done_ = true;
    ended_.notify_all();
}

std::shared_ptr<Job> Scheduler::Start(std::function<void()> body) {
    auto job = std::make_shared<Job>(std::move(body));
    const std::lock_guard lock(mutex_);
    jobs_.push_back(job);
    if (mode_ == Mode::Free) job->Launch();
    return job;
}

bool Scheduler::IsBusy() {
    return OldestUnfinished() != nullptr;
}

void Scheduler::Settle(const std::function<bool()>& serve) {
    while (const auto job = OldestUnfinished()) {
        job->Launch();
        while (!job->IsDone()) {
            if (!serve()) return;
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        // Gives serve a turn between two jobs even when the first ended before it was looked at.
        if (!serve()) return;
    }
}

void Scheduler::JoinAll() {
    while (const auto job = OldestUnfinished()) job->Wait();
}

std::shared_ptr<Job> Scheduler::OldestUnfinished() {
    const std::lock_guard lock(mutex_);
    // Dropping the last reference joins the thread here, but briefly, as done_ is set at the very
    // end of Run.
    std::erase_if(jobs_, [](const auto& job) { return job->IsDone(); });
    return jobs_.empty() ? nullptr : jobs_.front();
}

}  // namespace kabbit::platform
