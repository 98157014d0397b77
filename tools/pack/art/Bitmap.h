#pragma once

#include <string>

#include "pack/art/Palette.h"
#include "pack/art/Picture.h"

namespace kabbit::pack {

/// True-colour pixels on their way to a PNG file.
class Bitmap {
public:
    /// Transparent all over.
    Bitmap(int width, int height);
    /// The picture's box, pixel for pixel.
    Bitmap(const Picture& picture, const Palette& palette);

    /// Blends a colour over the part of the box that lies on the bitmap.
    void Fill(const Box& box, Rgb colour, int alpha = 255);
    /// Draws the picture enlarged, with its origin at `at`.
    void Draw(const Picture& picture, const Palette& palette, Point at, int scale);

    std::string ToPng() const;

private:
    Box bounds_;
    std::vector<uint8_t> rgba_;
};

}  // namespace kabbit::pack
