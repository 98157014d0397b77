/*
 * Plays sound files through OpenAL. `LoadClip` only finds the file; its samples are decoded into a
 * buffer when a voice first attaches the clip. Voices count themselves in and out of a clip
 * through `Attach`, so a buffer is deleted only when no source uses it. Every clip also shares the
 * output, which keeps the context alive until the last buffer is gone.
 */
#include "platform/desktop/OpenAlAudio.h"

#include <algorithm>

#include <AL/al.h>
#include <AL/alc.h>
#include <malloc.h>

#include "platform/common/BundleAssets.h"
#include "platform/common/SoundFile.h"
#include "platform/desktop/MutedStderr.h"

namespace kabbit::platform {

/// The device and its current context.
class OpenAlAudio::Output {
public:
    Output(ALCdevice* device, const int* attributes) : device_(device), context_(alcCreateContext(device, attributes)) {
        alcMakeContextCurrent(context_);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        // The order matters: a context must not be current when it is destroyed, and a device
        // closes only after its contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (context_) alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    bool IsOpen() const { return context_ != nullptr; }

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

// A sound file and, once needed, its one OpenAL buffer, shared by all voices that play it.
class OpenAlAudio::Clip : public AudioClip {
public:
    Clip(std::shared_ptr<Output> output, std::string file) : output_(std::move(output)), file_(std::move(file)) {}
    ~Clip() override { DeleteBuffer(); }

    /// The samples for a source to play until it calls `Release`, or 0 when the file can't be played.
    ALuint Acquire() {
        // Counted even when loading fails, because `Release` will be called all the same.
        ++users_;
        // A change of tune leaves holes of megabytes in the heap, which the allocator would otherwise keep.
        if (buffer_ == 0 && CreateBuffer() > TUNE_BYTES) malloc_trim(0);
        return buffer_;
    }

    void Release() {
        --users_;
        // Carries out an unload that had to wait. With two users left, the first release keeps the
        // request standing and the second deletes the buffer.
        if (unloadWanted_) UnloadData();
    }

    void UnloadData() override {
        // OpenAL refuses to delete a buffer that is attached to a source, so the request is
        // remembered while there are users.
        unloadWanted_ = users_ > 0;
        if (users_ == 0) DeleteBuffer();
    }

private:
    static constexpr ALsizei TUNE_BYTES = 1 << 20;

    /// Returns its size in bytes.
    ALsizei CreateBuffer() {
        const auto pcm = ReadSound(file_);
        // `buffer_` stays 0, so the next `Acquire` tries the file again.
        if (!pcm) return 0;
        const auto size = static_cast<ALsizei>(pcm->samples.size() * sizeof(std::int16_t));
        alGenBuffers(1, &buffer_);
        alBufferData(buffer_, pcm->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm->samples.data(), size,
                     pcm->sampleRate);
        return size;
    }

    void DeleteBuffer() {
        if (buffer_ != 0) alDeleteBuffers(1, &buffer_);
        buffer_ = 0;
    }

    std::shared_ptr<Output> output_;
    std::string file_;
    ALuint buffer_ = 0;
    int users_ = 0;
    bool unloadWanted_ = false;
};

class OpenAlAudio::Voice : public AudioSource {
public:
    Voice() { alGenSources(1, &source_); }
    ~Voice() override {
        Attach(nullptr);
        alDeleteSources(1, &source_);
    }

    // The cast is unchecked: the clip must come from `LoadClip` or be null.
    void SetClip(std::shared_ptr<AudioClip> clip) override { Attach(std::static_pointer_cast<Clip>(clip)); }
    void SetLoop(bool loop) override { alSourcei(source_, AL_LOOPING, loop); }
    void SetVolume(float volume) override { alSourcef(source_, AL_GAIN, std::clamp(volume, 0.0f, 1.0f)); }
    void SetPitch(float pitch) override { alSourcef(source_, AL_PITCH, std::max(pitch, 0.0f)); }

    void Play() override {
        // Without the rewind, a paused source would resume where it was instead of starting over.
        Stop();
        alSourcePlay(source_);
    }
    void Stop() override { alSourceRewind(source_); }
    void SetPaused(bool paused) override {
        if (paused) alSourcePause(source_);
        // Only a paused source resumes; one that has stopped or never played stays silent.
        if (!paused && State() == AL_PAUSED) alSourcePlay(source_);
    }
    bool IsPlaying() const override { return State() == AL_PLAYING; }

    float Time() const override {
        float seconds = 0;
        alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    void SetTime(float seconds) override { alSourcef(source_, AL_SEC_OFFSET, seconds); }

private:
    void Attach(std::shared_ptr<Clip> clip) {
        // OpenAL doesn't let a playing or paused source change its buffer.
        alSourceRewind(source_);
        // The new clip is acquired before the old one is released. If both are the same, its users
        // go from 1 to 2 and back, so a waiting unload can't delete the buffer just attached.
        alSourcei(source_, AL_BUFFER, clip ? static_cast<ALint>(clip->Acquire()) : 0);
        if (clip_) clip_->Release();
        clip_ = std::move(clip);
    }

    ALint State() const {
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state;
    }

    ALuint source_ = 0;
    std::shared_ptr<Clip> clip_;
};

std::unique_ptr<OpenAlAudio> OpenAlAudio::OpenDefault(const BundleAssets& assets) {
    // Each sound system that isn't there complains at length.
    const MutedStderr muted;
    return Open(assets, alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::Open(const BundleAssets& assets, ALCdevice* device, const int* attributes) {
    if (!device) return nullptr;
    auto output = std::make_shared<Output>(device, attributes);
    // Dropping `output` closes the device, which this function has taken over.
    if (!output->IsOpen()) return nullptr;
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(assets, std::move(output)));
}

OpenAlAudio::OpenAlAudio(const BundleAssets& assets, std::shared_ptr<Output> output)
    : assets_(assets), output_(std::move(output)) {
    for (int i = 0; i < SOURCE_COUNT; ++i) sources_.push_back(std::make_unique<Voice>());
}

std::shared_ptr<AudioClip> OpenAlAudio::LoadClip(std::string_view assetPath) {
    const auto file = assets_.Find(assetPath);
    return file ? std::make_shared<Clip>(output_, *file) : nullptr;
}

}  // namespace kabbit::platform
