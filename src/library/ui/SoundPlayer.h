#pragma once

#include <array>

#include "library/ui/SoundData.h"

namespace kabbit::library::ui {

/// Shares ten audio ports between the clips being played. Play, SetVolume, SetPitch and Stop may be called from any
/// thread, the rest only from the UI thread.
class SoundPlayer {
public:
    static constexpr int PORT_MAX = 10;

    static SoundPlayer& GetInstance();

    /// A clip that already has a port is only rewound. With every port busy, or while paused, the clip is dropped.
    void Play(SoundData& sd, float volume);
    void SetVolume(const SoundData& sd, float volume);
    void SetPitch(const SoundData& sd, float value);
    /// The port stays taken until ReleasePort or another clip needs it.
    void Stop(const SoundData& sd);
    void StopAll();
    void PauseAll(bool pause);

    /// Frees the ports whose clip has ended, and those of effects that are stuck. Called once per update.
    void ReleasePort();

    /// Frees the port of a clip that is going away.
    static void Forget(const SoundData& sd);

    /// The clip that a port holds, or null.
    const SoundData* PortSound(int port) const { return port_.at(port).sound; }
    bool IsPaused() const { return pauseAll_; }

private:
    struct Port {
        const SoundData* sound = nullptr;
        float playTime_ = 0;
        int checkCount_ = 0;
    };

    std::array<Port, PORT_MAX> port_;
    bool pauseAll_ = false;
};

}  // namespace kabbit::library::ui
