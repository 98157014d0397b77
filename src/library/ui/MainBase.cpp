/*
 * Carries calls from worker threads to the UI thread and reacts to the host's events.
 * RunOnUiThread puts a task in the queue, OnLateUpdate runs it through ExecuteUIMethods, and the
 * task's promise carries the outcome back to a waiting caller. Once the queue is closed, waiting
 * and later tasks end with Cancelled, so no worker stays blocked while the game quits.
 */
#include "library/ui/MainBase.h"

#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "library/notification/LocalPushNotification.h"
#include "library/notification/Notification.h"
#include "library/ui/SoundPlayer.h"
#include "library/util/Teardown.h"
#include "platform/Host.h"
#include "platform/Worker.h"

namespace kabbit::library::ui {
namespace {

struct MethodTask {
    MainBase::UIMethod method;
    /// The call's error, or null. It is moved across as a value, so only one thread at a time owns the exception.
    std::promise<std::exception_ptr> finished;
};

void LogEvent(const std::string& event) {
    platform::CurrentHost().Log(event);
}

void LogEvent(const std::string& event, bool flag) {
    LogEvent(event + (flag ? " True" : " False"));
}

}  // namespace

/// The lock is held only to add or take a task, never while one runs.
class MainBase::TaskQueue {
public:
    bool IsUiThread() const { return std::this_thread::get_id() == uiThread_; }

    std::future<std::exception_ptr> Add(UIMethod method) {
        MethodTask task{std::move(method), {}};
        // The future must be taken before the task moves into the queue.
        auto finished = task.finished.get_future();
        const std::lock_guard lock(lockUITask_);
        // Checked under the lock that Close holds, so no task can slip in after the queue was
        // emptied and leave its caller waiting forever.
        if (closed_) {
            Cancel(task);
        } else {
            tasks_.push_back(std::move(task));
        }
        return finished;
    }

    std::optional<MethodTask> Take() {
        const std::lock_guard lock(lockUITask_);
        if (tasks_.empty()) return std::nullopt;
        MethodTask task = std::move(tasks_.front());
        tasks_.pop_front();
        return task;
    }

    /// Fails the waiting tasks and all later ones.
    void Close() {
        const std::lock_guard lock(lockUITask_);
        closed_ = true;
        // Each promise is answered before it is destroyed; otherwise the waiter would get a
        // broken-promise error instead of Cancelled. A second Close finds no tasks and answers
        // none twice.
        for (MethodTask& task : tasks_) Cancel(task);
        tasks_.clear();
    }

private:
    static void Cancel(MethodTask& task) { task.finished.set_value(std::make_exception_ptr(platform::Cancelled())); }

    const std::thread::id uiThread_ = std::this_thread::get_id();
    std::mutex lockUITask_;
    std::deque<MethodTask> tasks_;
    bool closed_ = false;
};

MainBase::MainBase() : uiMethodTasks_(std::make_unique<TaskQueue>()) {}

MainBase::~MainBase() {
    // A different application may have been made current since; its pointer stays.
    if (instance_ == this) instance_ = nullptr;
}

bool MainBase::CheckUiThread() {
    const MainBase* app = instance_;
    return !app || app->uiMethodTasks_->IsUiThread();
}

void MainBase::RunOnUiThread(UIMethod start, bool wait) {
    // The UI thread must not queue and wait, as it would be waiting for itself.
    if (CheckUiThread()) return start();
    auto finished = GetCurrentApp()->uiMethodTasks_->Add(std::move(start));
    // Dropping this future doesn't block, and an error in the task then goes unreported.
    if (!wait) return;
    if (const std::exception_ptr error = finished.get()) std::rethrow_exception(error);
}

int MainBase::ExecuteUIMethods() {
    int count = 0;
    while (auto task = uiMethodTasks_->Take()) {
        std::exception_ptr error;
        try {
            task->method();
            ++count;
        } catch (...) {
            // A failing task doesn't stop those behind it; its error goes to the caller, and it
            // isn't counted.
            error = std::current_exception();
        }
        task->finished.set_value(std::move(error));
    }
    return count;
}

void MainBase::Quit() {
    platform::CurrentHost().Quit();
}

void MainBase::OnLateUpdate() {
    if (isTermination_) {
        // Closing releases blocked workers before the host is asked to quit.
        uiMethodTasks_->Close();
        Quit();
    } else {
        ExecuteUIMethods();
    }
}

void MainBase::OnFocus(bool focused) {
    LogEvent("OnFocus", focused);
}

void MainBase::OnPause(bool paused) {
    LogEvent("OnPause", paused);
    SoundPlayer::GetInstance().PauseAll(paused);
    if (paused) {
        Notification::GetInstance().DoNotify();
    } else {
        LocalPushNotification::AllClear();
    }
}

void MainBase::OnQuit() {
    uiMethodTasks_->Close();
    LogEvent("OnQuit");
    Notification::GetInstance().DoNotify();
}

void MainBase::OnDestroy() {
    LogEvent("OnDestroy");
    Teardown::Run();
}

}  // namespace kabbit::library::ui
