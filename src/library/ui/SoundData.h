#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Fwd.h"

namespace kabbit::platform {
class AudioClip;
}

namespace kabbit::library::ui {

/// One audio clip of a resource folder, loaded when it is first played.
class SoundData {
public:
    static constexpr int TYPE_BGM = 0;
    static constexpr int TYPE_SE = 1;

    SoundData(std::string_view dir, std::string_view name);
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;
    ~SoundData();

    void Init(int type, bool loop);
    bool IsBgm() const { return Type == TYPE_BGM; }
    bool IsSe() const { return Type == TYPE_SE; }

    void Load();
    /// Stops the clip if it plays, and unloads it.
    void Dispose();

    int Type = TYPE_BGM;
    std::string Name;
    /// Null until loaded, and when the bundle has no such clip.
    std::shared_ptr<platform::AudioClip> Sound;
    bool IsLoop = false;

private:
    std::string directory_;
    /// Load has run, so a port may hold this object, even if there turned out to be no clip.
    bool loaded_ = false;
};

}  // namespace kabbit::library::ui
