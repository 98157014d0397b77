/*
 * Converts bytes to UTF-8 with iconv, up to 1024 bytes of output at a time, and goes on behind
 * whatever can't be decoded.
 */
#include "platform/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <system_error>

#include <iconv.h>

namespace kabbit::platform {
namespace {

// unitBytes is how far decoding moves on past malformed input.
struct EncodingInfo {
    const char* name;
    std::size_t unitBytes;
};

/// By `Encoding`.
constexpr std::array<EncodingInfo, 6> ENCODINGS = {
    {{"UTF-8", 1}, {"UTF-16LE", 2}, {"UTF-16BE", 2}, {"UTF-32LE", 4}, {"UTF-32BE", 4}, {"CP932", 1}}};

}  // namespace

std::string DecodeText(ByteSpan bytes, Encoding encoding) {
    const EncodingInfo& info = ENCODINGS.at(static_cast<std::size_t>(encoding));
    iconv_t handle = iconv_open("UTF-8", info.name);
    if (reinterpret_cast<std::intptr_t>(handle) == -1)
        throw std::system_error(errno, std::generic_category(), info.name);
    const std::unique_ptr<void, int (*)(iconv_t)> converter(handle, iconv_close);

    std::string text;
    char* in = const_cast<char*>(AsText(bytes).data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        std::array<char, 1024> piece;
        char* out = piece.data();
        std::size_t outLeft = piece.size();
        const bool stopped = iconv(handle, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
        // E2BIG only means that the piece is full, and the next turn goes on from where in and
        // inLeft stand.
        const bool malformed = stopped && errno != E2BIG;
        text.append(piece.data(), out);
        if (malformed) {
            text += "\uFFFD";
            // Less than a unit may be left: five bytes of UTF-16 can end with one, and taking two
            // would wrap inLeft round to a huge number.
            const std::size_t skipped = std::min(info.unitBytes, inLeft);
            in += skipped;
            inLeft -= skipped;
        }
    }
    return text;
}

}  // namespace kabbit::platform
