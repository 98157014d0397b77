#pragma once

#include <cstdint>

#include "library/ui/MainBase.h"

namespace kabbit::main {

/// The game's entry object: wires the singletons together, paces the updates, and hands each frame to the form stack.
class Main final : public MainBase {
public:
    static constexpr int FRAME_MILLIS = 30;

    Main() { Init(*this); }

    /// Only while the game runs.
    static Main& GetInstance() { return static_cast<Main&>(*GetCurrentApp()); }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDraw() override;
    std::int64_t NextUpdateDue() const override;

private:
    void Pace();

    AppData* apdat_ = nullptr;
    GameView* view_ = nullptr;
    FormManagerBase* formMan_ = nullptr;
    /// When the last update began, on the monotonic clock.
    std::int64_t oldTime_ = 0;
};

}  // namespace kabbit::main
