/*
 * Keeps one clip's name and folder, and loads or unloads the clip on the UI thread. SoundPlayer
 * calls Load before it plays, and the destructor runs Dispose.
 */
#include "library/ui/SoundData.h"

#include "library/ui/MainBase.h"
#include "library/ui/SoundPlayer.h"
#include "library/util/StringUtil.h"
#include "platform/Audio.h"
#include "platform/Host.h"
#include "platform/Worker.h"

namespace kabbit::library::ui {

SoundData::SoundData(std::string_view dir, std::string_view name) : Name(StringUtil::BaseName(name)), directory_(dir) {}

SoundData::~SoundData() {
    try {
        Dispose();
    } catch (const platform::Cancelled&) {
        // The game is quitting, and the ports will not be examined again.
    }
}

void SoundData::Init(int type, bool loop) {
    Type = type;
    IsLoop = loop;
}

void SoundData::Load() {
    MainBase::RunOnUiThread([this] {
        // Play calls Load each time, so a clip already present is kept.
        if (!Sound) Sound = platform::CurrentHost().GetAudio().LoadClip(directory_ + '/' + Name);
        loaded_ = true;
    });
}

void SoundData::Dispose() {
    if (!loaded_) return;
    MainBase::RunOnUiThread([this] {
        // Must come before the reset, because releasing the port still uses `Sound` to unload its
        // data.
        SoundPlayer::Forget(*this);
        Sound.reset();
        loaded_ = false;
    });
}

}  // namespace kabbit::library::ui
