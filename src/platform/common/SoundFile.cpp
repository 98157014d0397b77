/*
 * Reads sound files through libsndfile, either every sample or just the length. Both ways share
 * Open, which refuses more than two channels.
 */
#include "platform/common/SoundFile.h"

#include <algorithm>
#include <array>

#include <sndfile.h>

#include "platform/Host.h"
#include "platform/common/Owned.h"

namespace kabbit::platform {
namespace {

// Caps only the memory reserved in advance, at 4,194,304 frames or about 95 s at 44,100 Hz. Longer
// files are still read whole.
constexpr sf_count_t LONG_TUNE_FRAMES = 1 << 22;

using File = Owned<SNDFILE, sf_close>;

File Open(const std::string& path, SF_INFO& info) {
    File file(sf_open(path.c_str(), SFM_READ, &info));
    if (file && info.channels <= 2) return file;
    CurrentHost().Log("cannot play " + path + ": " + (file ? "more than two channels" : sf_strerror(nullptr)));
    return nullptr;
}

}  // namespace

std::optional<Pcm> ReadSound(const std::string& path) {
    SF_INFO info{};
    const File file = Open(path, info);
    if (!file) return std::nullopt;
    Pcm pcm{info.channels, info.samplerate, {}};
    // The length comes from the file's header, so it is believed only up to that of a long tune.
    pcm.samples.reserve(std::clamp<sf_count_t>(info.frames, 0, LONG_TUNE_FRAMES) * info.channels);
    // The size is even, because libsndfile wants a multiple of the channel count.
    std::array<std::int16_t, 1 << 14> block;
    for (sf_count_t count = 0; (count = sf_read_short(file.get(), block.data(), block.size())) > 0;) {
        pcm.samples.insert(pcm.samples.end(), block.begin(), block.begin() + count);
    }
    return pcm;
}

std::optional<double> ReadSoundSeconds(const std::string& path) {
    SF_INFO info{};
    if (!Open(path, info)) return std::nullopt;
    // A frame holds one sample for each channel, so 44,100 frames at 22,050 Hz last 2 s in stereo
    // as in mono.
    return static_cast<double>(info.frames) / info.samplerate;
}

}  // namespace kabbit::platform
