#pragma once

#include <memory>
#include <string_view>

namespace kabbit::platform {

/// A sound of the bundle. Its samples are read when a source first takes it.
class AudioClip {
public:
    virtual ~AudioClip() = default;
    /// Gives the samples' memory back as soon as no source holds the clip. Playing it reads them again.
    virtual void UnloadData() = 0;
};

/// Plays one clip at a time. Loop, volume and pitch stay as set when the clip changes.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    /// Stops the source. Null empties it.
    virtual void SetClip(std::shared_ptr<AudioClip> clip) = 0;
    virtual void SetLoop(bool loop) = 0;
    /// Limited to 0..1.
    virtual void SetVolume(float volume) = 0;
    /// The playback speed; 1 is the recorded one.
    virtual void SetPitch(float pitch) = 0;

    /// Starts the clip from its beginning. Does nothing without one.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    /// Pauses a playing source, or resumes a paused one.
    virtual void SetPaused(bool paused) = 0;
    /// False while paused.
    virtual bool IsPlaying() const = 0;

    /// Seconds into the clip.
    virtual float Time() const = 0;
    /// Moves within the clip without starting a stopped source.
    virtual void SetTime(float seconds) = 0;
};

class Audio {
public:
    static constexpr int SOURCE_COUNT = 10;

    virtual ~Audio() = default;
    /// Null when the bundle has no such asset. The path has no extension, as in "Data/sound/se_pi4".
    virtual std::shared_ptr<AudioClip> LoadClip(std::string_view assetPath) = 0;
    virtual AudioSource& Source(int index) = 0;
};

}  // namespace kabbit::platform
