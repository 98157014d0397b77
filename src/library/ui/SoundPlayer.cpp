/*
 * Plays clips on a fixed set of audio sources, with at most one port per clip. A port is taken
 * while its `sound` is set, even after the clip has stopped, until Play, ReleasePort or Forget
 * releases it. Play, SetVolume, SetPitch and Stop hand their work to the UI thread, which is why
 * the ports need no lock.
 */
#include "library/ui/SoundPlayer.h"

#include <algorithm>

#include "library/ui/MainBase.h"
#include "library/util/Teardown.h"
#include "platform/Audio.h"
#include "platform/Host.h"

namespace kabbit::library::ui {
namespace {

// Each port takes the source with its own index, so there must be at least as many sources as
// ports.
static_assert(SoundPlayer::PORT_MAX <= platform::Audio::SOURCE_COUNT);

/// How many examinations in a row an effect may stand still before it loses its port.
constexpr int STUCK_LIMIT = 10;

constinit PerRun<SoundPlayer> instance;

}  // namespace

bool SoundPlayer::Port::IsPlaying() const {
    return sound && component->IsPlaying();
}

void SoundPlayer::Port::Start(const SoundData& sd, float volume) {
    sound = &sd;
    component->SetClip(sd.Sound);
    component->SetLoop(sd.IsLoop);
    component->SetVolume(volume);
    // The last clip may have been music that was stopped while sped up.
    component->SetPitch(1);
    component->Play();
}

// Detaches the clip from the source before unloading its data, then resets all but `component`, so
// that the next clip starts with a fresh stuck count.
void SoundPlayer::Port::Release() {
    if (!sound) return;
    component->SetClip(nullptr);
    if (sound->Sound) sound->Sound->UnloadData();
    *this = {component};
}

void SoundPlayer::Port::Examine() {
    if (!IsPlaying()) return Release();
    const float time = component->Time();
    // `playTime_` starts at 0, so an effect that never leaves time 0 counts from the first
    // examination and loses its port at the eleventh. Music is counted too but keeps its port.
    checkCount_ = time == playTime_ ? checkCount_ + 1 : 0;
    playTime_ = time;
    if (checkCount_ > STUCK_LIMIT && sound->IsSe()) Release();
}

SoundPlayer& SoundPlayer::GetInstance() {
    return instance.Get();
}

SoundPlayer::SoundPlayer() {
    platform::Audio& audio = platform::CurrentHost().GetAudio();
    for (int id = 0; id < PORT_MAX; ++id) port_[id].component = &audio.Source(id);
}

SoundPlayer::~SoundPlayer() {
    for (const Port& port : port_) {
        // Does not follow `sound` to the clip as Release does.
        if (port.sound) port.component->SetClip(nullptr);
    }
}

SoundPlayer::Port* SoundPlayer::FindPort(const SoundData* sd) {
    const auto found = std::find_if(port_.begin(), port_.end(), [sd](const Port& port) { return port.sound == sd; });
    return found == port_.end() ? nullptr : &*found;
}

void SoundPlayer::Play(SoundData& sd, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    MainBase::RunOnUiThread([&] {
        if (pauseAll_) return;
        sd.Load();
        if (const Port* held = FindPort(&sd)) {
            held->component->SetVolume(volume);
            held->component->SetTime(0);
            return;
        }
        // Takes back ports whose clip ended since the last ReleasePort, so the new clip is dropped
        // just when all the others are still playing.
        for (Port& port : port_) {
            if (!port.IsPlaying()) port.Release();
        }
        if (Port* free = FindPort(nullptr)) free->Start(sd, volume);
    });
}

void SoundPlayer::SetVolume(const SoundData& sd, float volume) {
    MainBase::RunOnUiThread([&] {
        // Without a port nothing happens, and the volume is not remembered for a later Play.
        if (const Port* port = FindPort(&sd)) port->component->SetVolume(volume);
    });
}

void SoundPlayer::SetPitch(const SoundData& sd, float value) {
    MainBase::RunOnUiThread([&] {
        if (const Port* port = FindPort(&sd)) port->component->SetPitch(value);
    });
}

void SoundPlayer::Stop(const SoundData& sd) {
    MainBase::RunOnUiThread([&] {
        if (const Port* port = FindPort(&sd)) port->component->Stop();
    });
}

void SoundPlayer::StopAll() {
    for (Port& port : port_) {
        if (port.IsPlaying()) port.Release();
    }
}

void SoundPlayer::PauseAll(bool pause) {
    pauseAll_ = pause;
    for (const Port& port : port_) {
        if (port.sound) port.component->SetPaused(pause);
    }
}

void SoundPlayer::ReleasePort() {
    // Time stands still during a pause, so examining would count paused effects as stuck.
    if (pauseAll_) return;
    for (Port& port : port_) port.Examine();
}

void SoundPlayer::Forget(const SoundData& sd) {
    // Peek may give null, and without a player there is no port to free.
    SoundPlayer* player = instance.Peek();
    if (Port* port = player ? player->FindPort(&sd) : nullptr) port->Release();
}

}  // namespace kabbit::library::ui
