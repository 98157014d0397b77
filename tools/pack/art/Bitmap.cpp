/*
 * Turns palette pictures into RGBA pixels and encodes them as PNG. Draw paints each pixel through
 * Fill, which does the clipping and blending. ToPng hands the finished buffer to libpng.
 */
#include "pack/art/Bitmap.h"

#include <png.h>

namespace kabbit::pack {

Bitmap::Bitmap(int width, int height) : bounds_{0, 0, width, height}, rgba_(static_cast<size_t>(width) * height * 4) {}

Bitmap::Bitmap(const Picture& picture, const Palette& palette) : Bitmap(picture.Bounds().w, picture.Bounds().h) {
    // Shifts the picture so that its box's corner, which may be negative, lands on pixel (0, 0).
    Draw(picture, palette, {-picture.Bounds().x, -picture.Bounds().y}, 1);
}

void Bitmap::Fill(const Box& box, Rgb colour, int alpha) {
    for (int y = box.y; y < box.Bottom(); ++y) {
        for (int x = box.x; x < box.Right(); ++x) {
            if (!bounds_.Contains(x, y)) continue;
            uint8_t* pixel = &rgba_[(static_cast<size_t>(y) * bounds_.w + x) * 4];
            // What shows through of the pixel below. Alpha 128 over an opaque pixel leaves 127, so
            // the colours mix 128 to 127 and the sum stays 255.
            const int below = pixel[3] * (255 - alpha) / 255;
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<uint8_t>((colour[c] * alpha + pixel[c] * below) / (alpha + below));
            pixel[3] = static_cast<uint8_t>(alpha + below);
        }
    }
}

void Bitmap::Draw(const Picture& picture, const Palette& palette, Point at, int scale) {
    picture.ForEach([&](int x, int y, Pixel pixel) {
        Fill({at.x + x * scale, at.y + y * scale, scale, scale}, palette.RgbOf(pixel.colour), pixel.alpha);
    });
}

std::string Bitmap::ToPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bounds_.w;
    image.height = bounds_.h;
    image.format = PNG_FORMAT_RGBA;
    // An upper bound for the encoded size; the call below replaces it with the real one, to which
    // the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba_.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a picture: ") + image.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace kabbit::pack
