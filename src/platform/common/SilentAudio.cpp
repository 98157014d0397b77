/*
 * Simulates playback by arithmetic on a clock. A source stores a position and the moment it
 * applied, and works out the current one from the time passed and the pitch. Changes of pitch,
 * loop or pause first call CatchUp, so that time already passed counts under the old settings.
 */
#include "platform/common/SilentAudio.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/common/BundleAssets.h"
#include "platform/common/SoundFile.h"

namespace kabbit::platform {
namespace {

struct SilentClip : AudioClip {
    void UnloadData() override {}

    std::string name;
    double seconds = 0;
};

}  // namespace

std::string SilentSource::ClipName() const {
    return clip_ ? static_cast<const SilentClip&>(*clip_).name : "";
}

void SilentSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
    length_ = clip_ ? static_cast<const SilentClip&>(*clip_).seconds : 0;
}

void SilentSource::SetLoop(bool loop) {
    // Settles the position while the old setting holds: 7 s into a looping clip of 3 s it becomes
    // 1 s, and without the loop the clip plays on from there.
    CatchUp();
    loop_ = loop;
}

void SilentSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void SilentSource::SetPitch(float pitch) {
    CatchUp();
    pitch_ = std::max(pitch, 0.0f);
}

void SilentSource::Play() {
    if (length_ <= 0) return;
    state_ = State::Playing;
    position_ = 0;
    positionMillis_ = clock_->MonotonicMillis();
    if (onPlay_) onPlay_(*this);
}

void SilentSource::Stop() {
    state_ = State::Stopped;
    position_ = 0;
}

void SilentSource::SetPaused(bool paused) {
    // In a paused source this renews only the time stamp, so the length of the pause isn't added
    // on resuming.
    CatchUp();
    if (state_ != State::Stopped) state_ = paused ? State::Paused : State::Playing;
}

bool SilentSource::IsPlaying() const {
    return state_ == State::Playing && Position() < length_;
}

float SilentSource::Time() const {
    const double position = Position();
    return position < length_ ? static_cast<float>(position) : 0;
}

void SilentSource::SetTime(float seconds) {
    CatchUp();
    position_ = seconds;
    if (seconds == 0 && IsPlaying() && onPlay_) onPlay_(*this);
}

double SilentSource::Position() const {
    if (state_ != State::Playing) return position_;
    const double position = position_ + (clock_->MonotonicMillis() - positionMillis_) / 1000.0 * pitch_;
    // Only Play starts a source, and it refuses a length of 0, so fmod has a valid divisor.
    return loop_ ? std::fmod(position, length_) : position;
}

void SilentSource::CatchUp() {
    position_ = Position();
    positionMillis_ = clock_->MonotonicMillis();
    if (position_ >= length_) Stop();
}

SilentAudio::SilentAudio(const BundleAssets& assets, const Clock& clock,
                         const std::function<void(const SilentSource&)>& onPlay)
    : assets_(assets) {
    for (SilentSource& source : sources_) {
        source.clock_ = &clock;
        source.onPlay_ = onPlay;
    }
}

std::shared_ptr<AudioClip> SilentAudio::LoadClip(std::string_view assetPath) {
    const auto file = assets_.Find(assetPath);
    if (!file) return nullptr;
    auto clip = std::make_shared<SilentClip>();
    clip->name = assetPath.substr(assetPath.rfind('/') + 1);
    // An unreadable file still gives a clip, but one of length 0, which Play ignores.
    clip->seconds = ReadSoundSeconds(*file).value_or(0);
    return clip;
}

}  // namespace kabbit::platform
