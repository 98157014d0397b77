#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kabbit::platform {

/// Mono or stereo sound with its channels interleaved.
struct Pcm {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

// Both log why and come back empty when the file can't be played.
std::optional<Pcm> ReadSound(const std::string& path);
/// Reads the header only.
std::optional<double> ReadSoundSeconds(const std::string& path);

}  // namespace kabbit::platform
