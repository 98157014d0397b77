#pragma once

#include "Fwd.h"
#include "platform/Worker.h"

namespace kabbit::form {

/// Refreshes online rankings in the background. A stage reports `IsNetLoad` from the moment it is queued here.
///
/// For the UI thread, apart from the boot's `Start`, which comes before any other use.
class GetNetScore {
public:
    static GetNetScore& GetInstance();

    /// Refreshes every open stage that has a score, the last one first. Does nothing while a refresh runs.
    void Start();
    bool IsLoad() const { return th_.IsRunning(); }

    /// Posts one stage's score and fetches its ranking, on a thread of its own.
    static void Fetch(StageData& stage);

private:
    platform::Worker th_;
};

}  // namespace kabbit::form
