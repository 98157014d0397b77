/*
 * Queues sound effects for the frame's end and keeps track of the music. PlaySe only marks an id
 * in the tables, and PlaySeFinal plays the marked ids, reading the saved level at that moment. For
 * music, bgmId_ names the last request and bgmStopped_ records that StopSoundAll has silenced it,
 * so asking for the same id again restarts it.
 */
#include <algorithm>

#include "ext/util/Lib.h"
#include "library/ui/ResourceManager.h"
#include "library/ui/SoundPlayer.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::main {
namespace {

constexpr int REPEAT_GUARD_MS = 50;

SoundData& SoundOf(int id) {
    return R::Sound::Res().GetSound(id);
}

/// A saved level may lie outside the settings' range, and nothing plays above full volume.
int Level(int stored) {
    return std::clamp(stored, 0, AppData::VOLUME_MAX);
}

float BgmVolume() {
    // The float comes first, so nothing is divided as integers: level 10 of 20 gives 0.5.
    return AppData::BASE_VOLUME * Level(S::System::Int::BgmLevel()) / AppData::VOLUME_MAX;
}

// At 50 percent and level 10 this gives 0.25, which becomes 0.5 for the warning and 0.225 for
// SND_SE_POWERUP10.
float SeVolume(int se, int percent) {
    const float volume = percent / 100.0f * Level(S::System::Int::SeLevel()) / AppData::VOLUME_MAX;
    if (se == R::Sound::SND_SE_WARNING) return volume * 2;
    if (se == R::Sound::SND_SE_POWERUP10) return volume * 0.9f;
    return volume;
}

}  // namespace

// Only the first call has an effect, so either PlaySe or PlaySeFinal may come first. New entries
// start unmarked, with time 0.
void AppData::PlaySeInit() {
    playSeTable_.resize(R::Sound::SND_MAX_COUNT);
    playSeVolume_.resize(R::Sound::SND_MAX_COUNT);
    playSeWait_.resize(R::Sound::SND_MAX_COUNT);
}

void AppData::PlaySe(int se, int volumeRatio) {
    PlaySeInit();
    const std::int64_t now = Lib::CurrentTimeMillis();
    // Negative after the clock has been set back.
    const std::int64_t elapsed = now - playSeWait_.at(se);
    // An effect accepted at 1000 is dropped at 1049 and accepted at 1050. A dropped repeat leaves
    // the queued volume as it was.
    if (elapsed >= 0 && elapsed < REPEAT_GUARD_MS) return;
    playSeTable_[se] = true;
    playSeVolume_[se] = volumeRatio;
    playSeWait_[se] = now;
}

void AppData::PlaySeFinal() {
    PlaySeInit();
    for (int se = 0; se < R::Sound::SND_MAX_COUNT; ++se) {
        if (!playSeTable_[se]) continue;
        // Cleared before playing, so an effect that throws is not tried again next frame.
        playSeTable_[se] = false;
        SoundPlayer::GetInstance().Play(SoundOf(se), SeVolume(se, playSeVolume_[se]));
    }
}

void AppData::PlayBgm(int id) {
    if (id == bgmId_ && !bgmStopped_) return;
    // Must come before bgmId_ is overwritten, which is the only note of what is playing.
    if (bgmId_ >= 0) SoundPlayer::GetInstance().Stop(SoundOf(bgmId_));
    bgmId_ = id;
    bgmStopped_ = false;
    if (id >= 0) SoundPlayer::GetInstance().Play(SoundOf(id), BgmVolume());
}

void AppData::UpdateBgmVolume() {
    if (bgmId_ >= 0) SoundPlayer::GetInstance().SetVolume(SoundOf(bgmId_), BgmVolume());
}

void AppData::SetBgmPitch(float p) {
    if (bgmId_ >= 0) SoundPlayer::GetInstance().SetPitch(SoundOf(bgmId_), p);
}

void AppData::StopSoundAll() {
    SoundPlayer::GetInstance().StopAll();
    bgmStopped_ = true;
}

void AppData::ReleasePort() {
    SoundPlayer::GetInstance().ReleasePort();
}

void AppData::PauseAllSound(bool isPause) {
    SoundPlayer::GetInstance().PauseAll(isPause);
}

}  // namespace kabbit::main
