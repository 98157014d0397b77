#pragma once

#include "pack/art/Palette.h"
#include "pack/art/Picture.h"

/// Pictures made from other pictures. Turns, flips and scales are about the origin.
namespace kabbit::pack {

Picture Flipped(const Picture& picture);
Picture FlippedVertically(const Picture& picture);
/// Clockwise.
Picture Rotated(const Picture& picture, float degrees);
Picture Scaled(const Picture& picture, float sx, float sy);

/// Completes a left half with its reflection and centres the whole; with `overlap` 1 the last column is the middle.
Picture Mirrored(const Picture& half, int overlap);
/// Completes a top half likewise; the bottom edge stays where it was.
Picture MirroredVertically(const Picture& half, int overlap);

/// Wider and taller by repeating (or, below 0, dropping) the columns and rows that show it least, so faces survive.
/// The middle of the bottom edge stays in place.
Picture Grown(const Picture& picture, int dw, int dh);
/// The top row moves sideways by `shift`; the bottom row stays.
Picture Leaned(const Picture& picture, int shift);
/// Rows sway sideways along a sine wave.
Picture Waved(const Picture& picture, float amplitude, float phaseDegrees, float wavelength);
/// Raises the left (`side` below 0) or right half of the lowest rows by one pixel.
Picture FootLifted(const Picture& picture, int side, int rows);

Picture Outlined(const Picture& picture, char colour);
Picture Recoloured(const Picture& picture, const Recolouring& changes);
/// Lightens the top left rim of every patch of one colour and darkens its bottom right rim.
Picture Shaded(const Picture& picture, const Palette& palette);
/// The part of the picture that lies inside (or outside) the mask's visible pixels.
Picture Masked(const Picture& picture, const Picture& mask, bool inside);

/// Centred in a box of this size at (0, 0). Throws std::invalid_argument when it does not fit.
Picture Boxed(const Picture& picture, int w, int h);

/// Replaces every visible pixel by `change(x, y, pixel)`.
template <class Function>
Picture Repainted(const Picture& picture, Function change) {
    return Picture::Generate(picture.Bounds(), [&](int x, int y) {
        const Pixel pixel = picture.At(x, y);
        return pixel ? change(x, y, pixel) : pixel;
    });
}

float Radians(float degrees);
int Round(float value);

}  // namespace kabbit::pack
