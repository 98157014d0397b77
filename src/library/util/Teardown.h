#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "Fwd.h"

/// Puts every singleton and static back to its first state, so that one process can quit the game and start it again.
namespace kabbit::Teardown {

enum class Stage { Forms, Rest };

/// Runs `reset` once, at the next teardown; within a stage, the latest added runs first. Callable from any thread.
void Add(std::function<void()> reset, Stage stage = Stage::Rest);

/// Runs the Forms stage, then the rest. No worker may be left: the host joins them before the game is destroyed.
void Run();

}  // namespace kabbit::Teardown

namespace kabbit::library::util {

/// A static that is built at first use, on any thread, and destroyed by Teardown::Run.
///
///     AppData& AppData::GetInstance() {
///         static PerRun<AppData> instance;
///         return instance.Get();
///     }
///
/// A class with a private constructor befriends `PerRun<Itself>`.
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;

    T& Get() {
        return Get([](T&) {});
    }

    /// `init` runs once on the new object. Unlike the constructor, it may call Get again.
    template <class Init>
    T& Get(Init init) {
        if (T* value = value_.load(std::memory_order_acquire)) return *value;
        std::unique_lock lock(mutex_);
        if (T* value = value_.load()) return *value;
        T* value = new T();
        value_.store(value);
        Teardown::Add([this] {
            delete value_.load();
            value_.store(nullptr);
        });
        lock.unlock();
        init(*value);
        return *value;
    }

    T& operator*() { return Get(); }
    T* operator->() { return &Get(); }

    /// Null until first use.
    T* Peek() const { return value_.load(std::memory_order_acquire); }

private:
    std::atomic<T*> value_ = nullptr;
    std::mutex mutex_;
};

}  // namespace kabbit::library::util
