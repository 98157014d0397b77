/*
 * Builds small PNG, WAV and ZIP files as byte strings. The WAV is put together in memory; the
 * other two are written to a temporary folder by the real writers and read back.
 */
#include "support/Samples.h"

#include <cmath>
#include <numbers>

#include "pack/Folder.h"
#include "platform/common/Bitmap.h"
#include "support/TempFolder.h"

namespace kabbit::Samples {
namespace {

std::string LittleEndian(std::size_t value, int bytes) {
    std::string out;
    // The lowest byte goes first: 22050 is 0x5622 and gives 22 56. A negative sample wraps, and
    // its low bytes are its two's complement: -2 gives FE FF.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> 8 * i);
    return out;
}

std::string Chunk(const std::string& tag, const std::string& body) {
    // No pad byte is added, so bodies must have an even length, as they do here.
    return tag + LittleEndian(body.size(), 4) + body;
}

}  // namespace

std::string Png(int width, int height, const std::vector<std::uint32_t>& argb) {
    platform::Bitmap bitmap{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        // Reorders ARGB to RGBA: 0xFF102030 becomes 10 20 30 FF. A single colour fills the whole
        // image; any other list that is too short throws.
        for (const int shift : {16, 8, 0, 24}) bitmap.rgba.push_back(argb.at(argb.size() == 1 ? 0 : i) >> shift);
    }
    const TempFolder folder;
    bitmap.SavePng(folder / "sample.png");
    return folder.Read("sample.png");
}

std::string Wav(double seconds, double hertz) {
    constexpr int RATE = 22050;
    std::string samples;
    for (int i = 0; i < seconds * RATE; ++i) {
        // The peak of 16384 is half of the 16-bit range.
        samples += LittleEndian(std::lround(16384 * std::sin(2 * std::numbers::pi * hertz * i / RATE)), 2);
    }
    const std::string monoPcm16 = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(RATE, 4) +
                                  LittleEndian(RATE * 2, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", monoPcm16) + Chunk("data", samples));
}

std::string Zip(const std::map<std::string, std::string>& files) {
    const TempFolder folder;
    pack::WriteZip(files, folder / "sample.zip");
    return folder.Read("sample.zip");
}

}  // namespace kabbit::Samples
