#pragma once

#include <array>

#include "library/ui/SoundData.h"

namespace kabbit::platform {
class AudioSource;
}

namespace kabbit::library::ui {

/// Shares ten audio ports between the clips being played. Play, SetVolume, SetPitch and Stop may be called from any
/// thread, the rest only from the UI thread.
class SoundPlayer {
public:
    static constexpr int PORT_MAX = 10;

    static SoundPlayer& GetInstance();
    SoundPlayer();
    ~SoundPlayer();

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
        bool IsPlaying() const;
        void Start(const SoundData& sd, float volume);
        void Release();
        void Examine();

        platform::AudioSource* component = nullptr;
        const SoundData* sound = nullptr;
        float playTime_ = 0;
        /// Examinations in a row at which the playback time had not moved.
        int checkCount_ = 0;
    };

    /// The first port that holds `sd`; null finds a free one.
    Port* FindPort(const SoundData* sd);

    std::array<Port, PORT_MAX> port_;
    bool pauseAll_ = false;
};

}  // namespace kabbit::library::ui
