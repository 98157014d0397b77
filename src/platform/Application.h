#pragma once

#include <cstdint>

namespace kabbit::platform {

/// The one object a host creates and calls, always on the UI thread.
///
/// A frame is `OnUpdate`, `OnLateUpdate`, `OnDraw`. An exception that leaves a hook is logged and the game carries on,
/// except from `OnStart`, where it is fatal. To end, the host calls `OnQuit`, cancels HTTP exchanges, waits for every
/// `Worker`, calls `OnDestroy` and deletes the object. Its services outlive all of that.
class Application {
public:
    virtual ~Application() = default;

    /// Once, before the first frame.
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    /// Serves the workers that wait on the UI thread. A host may call it several times in one frame.
    virtual void OnLateUpdate() = 0;
    virtual void OnDraw() = 0;
    virtual void OnFocus(bool focused) = 0;
    /// No frames run while paused.
    virtual void OnPause(bool paused) = 0;
    /// Must release every worker that waits on the UI thread, now or later, by throwing `Cancelled` in it.
    virtual void OnQuit() = 0;
    /// No worker is left, so singletons can be torn down.
    virtual void OnDestroy() = 0;

    /// The `Clock::MonotonicMillis` before which `OnUpdate` would only wait, or 0 when it never waits. The host sleeps
    /// until then.
    virtual std::int64_t NextUpdateDue() const = 0;
};

}  // namespace kabbit::platform
