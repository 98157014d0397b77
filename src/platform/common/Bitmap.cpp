#include "platform/common/Bitmap.h"

#include <filesystem>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/common/Owned.h"

namespace kabbit::platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// A surface over the bitmap's own pixels.
Surface Wrap(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.width * Bitmap::BYTES_PER_PIXEL,
                                                      SDL_PIXELFORMAT_RGBA32));
}

/// The decoder doesn't notice the end of the file, and reads a cut-off PNG's last chunk again for ever.
bool HasAllPngChunks(ByteSpan file) {
    constexpr std::size_t SIGNATURE_BYTES = 8;
    constexpr std::size_t FIELD_BYTES = 4;
    // Around its data, a chunk has a length, a type and a checksum.
    constexpr std::size_t FRAME_BYTES = 3 * FIELD_BYTES;
    for (std::size_t at = SIGNATURE_BYTES; at + FRAME_BYTES <= file.size();) {
        std::size_t length = 0;
        for (const std::byte digit : file.subspan(at, FIELD_BYTES)) length = length << 8 | std::to_integer<int>(digit);
        if (AsText(file.subspan(at + FIELD_BYTES, FIELD_BYTES)) == "IEND") return length == 0;
        at += FRAME_BYTES + length;
    }
    return false;
}

}  // namespace

Bitmap Bitmap::Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t{BYTES_PER_PIXEL} * width * height)};
}

std::optional<Bitmap> Bitmap::Decode(ByteSpan encoded) {
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())));
    if (!stream) return std::nullopt;
    if (IMG_isPNG(stream.get()) ? !HasAllPngChunks(encoded) : !IMG_isGIF(stream.get())) return std::nullopt;
    const Surface decoded(IMG_Load_RW(stream.get(), SDL_FALSE));
    if (!decoded) return std::nullopt;

    // A plain copy onto a transparent picture turns a palette's transparent colour into alpha as well.
    Bitmap bitmap = Blank(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, Wrap(bitmap).get(), nullptr) != 0) return std::nullopt;
    return bitmap;
}

std::uint32_t Bitmap::Rgb(int x, int y) const {
    const std::uint8_t* pixel = &rgba.at((static_cast<std::size_t>(y) * width + x) * BYTES_PER_PIXEL);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

void Bitmap::SavePng(const std::string& path) const {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    const Surface surface = Wrap(*this);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
}

}  // namespace kabbit::platform
