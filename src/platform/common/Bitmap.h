#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bytes.h"

namespace kabbit::platform {

/// A picture in memory: red, green, blue and alpha bytes, top row first.
struct Bitmap {
    static constexpr int BYTES_PER_PIXEL = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// A transparent picture.
    static Bitmap Blank(int width, int height);
    /// Empty unless the bytes are a whole PNG or GIF file.
    static std::optional<Bitmap> Decode(ByteSpan encoded);

    /// One pixel as 0xRRGGBB.
    std::uint32_t Rgb(int x, int y) const;
    /// Creates the file's folder if need be. Throws `std::runtime_error` on failure.
    void SavePng(const std::string& path) const;

    bool operator==(const Bitmap&) const = default;
};

}  // namespace kabbit::platform
