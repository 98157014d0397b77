// Fills the bundle where the sources have nothing yet, so that the game runs while it is being drawn and scored.

#include <cstdio>

#include "pack/Ids.h"
#include "pack/sound/Sound.h"

namespace kabbit::pack {

[[gnu::weak]] Folder PackSound(const Path&) {
    constexpr int RATE = 8000;
    constexpr int BYTES = 4000;
    std::string wav;
    const auto put = [&](int value, int size) {
        for (int i = 0; i < size; ++i) wav += static_cast<char>(value >> 8 * i);
    };
    wav += "RIFF", put(36 + BYTES, 4), wav += "WAVEfmt ", put(16, 4), put(1, 2), put(1, 2), put(RATE, 4);
    put(RATE * 2, 4), put(2, 2), put(16, 2), wav += "data", put(BYTES, 4), wav.append(BYTES, '\0');

    Folder folder;
    for (const auto& [prefix, list] : {std::pair("bgm_", MusicIds()), std::pair("se_", EffectSoundIds())}) {
        for (const NamedId& sound : list) {
            const std::string name = prefix + std::string(sound.name) + ".wav";
            folder[name] = wav;
            AddIndexLine(folder, "snd.inf", sound.id, name);
        }
    }
    std::printf("sound: filled %zu clips with silence\n", folder.size() - 1);
    return folder;
}

}  // namespace kabbit::pack
