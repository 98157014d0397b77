#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "Fwd.h"
#include "platform/Application.h"

namespace kabbit::library::ui {

/// The object that the host calls every frame, and the queue by which workers reach the UI thread.
/// The thread that constructs it is the UI thread.
class MainBase : public platform::Application {
public:
    using UIMethod = std::function<void()>;

    MainBase();
    ~MainBase() override;

    /// Null while no game runs.
    static MainBase* GetCurrentApp() { return instance_; }

    /// While no game runs, every thread counts as the UI thread.
    static bool CheckUiThread();

    /// Runs `start` at once on the UI thread; from another thread it is queued until the end of the frame's update.
    /// With `wait`, the caller blocks and receives its error, or platform::Cancelled once the game is quitting.
    static void RunOnUiThread(UIMethod start, bool wait);

    /// Waits, and returns what `start` returns.
    template <class F>
    static auto RunOnUiThread(F start) {
        using Result = std::invoke_result_t<F>;
        if (CheckUiThread()) return start();
        if constexpr (std::is_void_v<Result>) {
            RunOnUiThread(std::ref(start), true);
        } else {
            std::optional<Result> result;
            RunOnUiThread([&] { result.emplace(start()); }, true);
            return Result(std::move(*result));
        }
    }

    /// Runs the queued tasks, and those queued meanwhile. Returns how many ended without an error.
    int ExecuteUIMethods();

    /// Makes the next late update quit instead of serving the queue.
    void Terminate() { isTermination_ = true; }
    bool IsTermination() const { return isTermination_; }

    /// Asks the host to quit.
    static void Quit();

    virtual void OnCreate() = 0;

    void OnStart() final { OnCreate(); }
    void OnLateUpdate() final;
    void OnFocus(bool focused) final;
    void OnPause(bool paused) final;
    void OnQuit() final;
    /// Tears down every form and singleton.
    void OnDestroy() final;

protected:
    /// Makes `app` the running application.
    static void Init(MainBase& app) { instance_ = &app; }

private:
    class TaskQueue;

    inline static std::atomic<MainBase*> instance_ = nullptr;

    std::unique_ptr<TaskQueue> uiMethodTasks_;
    std::atomic<bool> isTermination_ = false;
};

}  // namespace kabbit::library::ui
