#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Audio.h"

namespace kabbit::platform {

class BundleAssets;
class Clock;

/// A source that keeps time as if it played.
class SilentSource : public AudioSource {
public:
    /// The clip's base name, or nothing without a clip.
    std::string ClipName() const;
    bool Loops() const { return loop_; }
    float Volume() const { return volume_; }
    float Pitch() const { return pitch_; }

    void SetClip(std::shared_ptr<AudioClip> clip) override;
    void SetLoop(bool loop) override;
    void SetVolume(float volume) override;
    void SetPitch(float pitch) override;
    void Play() override;
    void Stop() override;
    void SetPaused(bool paused) override;
    bool IsPlaying() const override;
    float Time() const override;
    void SetTime(float seconds) override;

private:
    friend class SilentAudio;
    enum class State { Stopped, Playing, Paused };

    /// Where playback has got to, past the end for a clip that has run out.
    double Position() const;
    /// Makes now the moment that `position_` refers to.
    void CatchUp();

    const Clock* clock_ = nullptr;
    std::function<void(const SilentSource&)> onPlay_;
    std::shared_ptr<AudioClip> clip_;
    State state_ = State::Stopped;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    double length_ = 0;
    double position_ = 0;
    std::int64_t positionMillis_ = 0;
};

/// Audio for a machine without a sound device, and for headless runs. Clips last as long as their files do.
class SilentAudio : public Audio {
public:
    /// `onPlay` hears of every clip that starts, or is rewound while it plays.
    SilentAudio(const BundleAssets& assets, const Clock& clock,
                const std::function<void(const SilentSource&)>& onPlay = nullptr);

    std::shared_ptr<AudioClip> LoadClip(std::string_view assetPath) override;
    SilentSource& Source(int index) override { return sources_.at(index); }

private:
    const BundleAssets& assets_;
    std::array<SilentSource, SOURCE_COUNT> sources_;
};

}  // namespace kabbit::platform
