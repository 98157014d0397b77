/*
 * Derives pictures by working backwards: for a pixel of the result, a function given to
 * Picture::Generate finds the source pixel that belongs there. Many of these functions look past
 * the edge of the source and rely on getting an empty pixel. Work on columns is done by
 * transposing, using the code for rows and transposing back. Where the size of a result is hard to
 * foresee, it is generated in a box that is large enough and then trimmed.
 */
#include "pack/art/Transforms.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kabbit::pack {
namespace {

// Rounds down on both sides of the origin. A bare cast would turn -0.25 into 0, so two source
// pixels would merge at the axis.
int Floor(float value) {
    return static_cast<int>(std::floor(value));
}

float Middle(int pixel) {
    return static_cast<float>(pixel) + 0.5f;
}

Picture Transposed(const Picture& picture) {
    const Box& box = picture.Bounds();
    return Picture::Generate({box.y, box.x, box.h, box.w}, [&](int x, int y) { return picture.At(y, x); });
}

/// Twice the size with diagonal edges rounded off, which keeps thin lines whole when they are turned.
Picture Doubled(const Picture& picture) {
    const Box& box = picture.Bounds();
    return Picture::Generate({box.x * 2, box.y * 2, box.w * 2, box.h * 2}, [&](int x2, int y2) {
        // The shift rounds down for negative numbers too: -1 belongs to pixel -1, while -1 / 2
        // would give 0.
        const int x = x2 >> 1;
        const int y = y2 >> 1;
        const int dx = x2 & 1 ? 1 : -1;
        const int dy = y2 & 1 ? 1 : -1;
        const Pixel beside = picture.At(x + dx, y);
        // A quarter takes its neighbours' colour when the two nearest agree and both differ from
        // the two opposite ones, which is the Scale2x rule.
        const bool corner =
            beside == picture.At(x, y + dy) && beside != picture.At(x, y - dy) && beside != picture.At(x - dx, y);
        return corner ? beside : picture.At(x, y);
    });
}

/// The row in [from, to) that is most like the one above it and crosses the fewest dark features, such as eyes.
int PlainestRow(const Picture& picture, int from, int to) {
    constexpr int FEATURE_COST = 5;
    const Box& box = picture.Bounds();
    int best = from;
    int fewest = std::numeric_limits<int>::max();
    for (int y = from; y < to; ++y) {
        int changes = 0;
        for (int x = box.x; x < box.Right(); ++x) {
            const Pixel pixel = picture.At(x, y);
            changes += pixel != picture.At(x, y - 1);
            // A dark pixel with visible pixels on both sides lies inside the figure; the contour
            // at its left and right edge is not charged extra.
            if (pixel.colour == Palette::OUTLINE && picture.At(x - 1, y) && picture.At(x + 1, y))
                changes += FEATURE_COST;
        }
        // With <= the lowest of equally good rows wins.
        if (changes <= fewest) {
            fewest = changes;
            best = y;
        }
    }
    return best;
}

/// Repeats (+1) or drops (-1) one row; what is above it moves.
Picture WithRowChanged(const Picture& picture, int row, int change) {
    const Box& box = picture.Bounds();
    // Rows from here down read themselves, rows above read one further on. With row 5 repeated, 5
    // and 4 both show source row 5; with it dropped, 6 stays and 5 shows source row 4. The bottom
    // edge does not move.
    const int firstFixed = change > 0 ? row : row + 1;
    return Picture::Generate({box.x, box.y - change, box.w, box.h + change},
                             [&](int x, int y) { return picture.At(x, y >= firstFixed ? y : y + change); });
}

/// Changes the height row by row, taking turns between the bands that start at the given tenths of it.
Picture Heightened(Picture picture, int rows, std::array<int, 2> bands) {
    constexpr int BAND_TENTHS = 4;
    for (int i = 0; i < std::abs(rows) && picture.Bounds().h > 1; ++i) {
        // Measured afresh in each turn, since the last one moved the top. With a height of 20, a
        // band starting at 5 tenths covers the rows 10 to 17 below the top.
        const Box box = picture.Bounds();
        const int from = box.y + box.h * bands[i % 2] / 10;
        const int row = PlainestRow(picture, from, from + std::max(1, box.h * BAND_TENTHS / 10));
        picture = WithRowChanged(picture, row, rows > 0 ? 1 : -1);
    }
    return picture;
}

// `shiftOf(y)` is how far a row moves to the right, so the source lies that far to the left.
// `reach` must be at least the largest shift in either direction, or pixels are cut off.
template <class Function>
Picture RowsShifted(const Picture& picture, int reach, Function shiftOf) {
    const Box& box = picture.Bounds();
    const auto pixelAt = [&](int x, int y) { return picture.At(x - shiftOf(y), y); };
    return Picture::Generate({box.x - reach, box.y, box.w + 2 * reach, box.h}, pixelAt).Trimmed();
}

}  // namespace

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

// The axis runs between the columns -1 and 0, which change places; a box over columns 2 to 4 lands
// on -5 to -3.
Picture Flipped(const Picture& picture) {
    const Box& box = picture.Bounds();
    return Picture::Generate({-box.Right(), box.y, box.w, box.h}, [&](int x, int y) { return picture.At(-1 - x, y); });
}

Picture FlippedVertically(const Picture& picture) {
    return Transposed(Flipped(Transposed(picture)));
}

Picture Rotated(const Picture& picture, float degrees) {
    if (std::fmod(degrees, 90.0f) == 0) {
        Picture turned = picture;
        // Quarter turns copy pixels exactly. Transposing and then flipping is one clockwise turn,
        // and & 3 makes -90 degrees, or -1 turns, into 3.
        for (int turns = Round(degrees / 90) & 3; turns > 0; --turns) turned = Flipped(Transposed(turned));
        return turned;
    }
    const Box& box = picture.Bounds();
    const int reach = 1 + Round(std::hypot(static_cast<float>(std::max(-box.x, box.Right())),
                                           static_cast<float>(std::max(-box.y, box.Bottom()))));
    const Picture fine = Doubled(Doubled(picture));
    // The factor 4 matches the size of `fine`, which was doubled twice. The lookup below turns the
    // middle of a target pixel back by the angle to find its source.
    const float cosine = 4 * std::cos(Radians(degrees));
    const float sine = 4 * std::sin(Radians(degrees));
    const auto pixelAt = [&](int x, int y) {
        return fine.At(Floor(Middle(x) * cosine + Middle(y) * sine), Floor(Middle(y) * cosine - Middle(x) * sine));
    };
    return Picture::Generate({-reach, -reach, 2 * reach, 2 * reach}, pixelAt).Trimmed();
}

Picture Scaled(const Picture& picture, float sx, float sy) {
    if (!(sx > 0 && sy > 0)) throw std::invalid_argument("a scale must be above 0");
    const Box& box = picture.Bounds();
    const auto scale = [](int value, float factor) { return Round(static_cast<float>(value) * factor); };
    const Box to{scale(box.x, sx), scale(box.y, sy), std::max(1, scale(box.w, sx)), std::max(1, scale(box.h, sy))};
    return Picture::Generate(to, [&](int x, int y) {
        // Samples at the middle of the target pixel in whole numbers: from 4 columns to 2, the
        // offsets are 1 and 3. The offset stays below box.w.
        return picture.At(box.x + (2 * (x - to.x) + 1) * box.w / (2 * to.w),
                          box.y + (2 * (y - to.y) + 1) * box.h / (2 * to.h));
    });
}

Picture Mirrored(const Picture& half, int overlap) {
    const Box& box = half.Bounds();
    Picture whole = Flipped(half).Placed(box.Right() - overlap, box.y);
    whole.Put(half);
    // A half 5 wide with overlap 1 gives 9 columns, placed from -4 to 4, so the shared one is at
    // 0.
    return whole.Placed(-whole.Bounds().w / 2, box.y);
}

Picture MirroredVertically(const Picture& half, int overlap) {
    const Picture whole = Transposed(Mirrored(Transposed(half), overlap));
    return whole.Placed(half.Bounds().x, half.Bounds().Bottom() - whole.Bounds().h);
}

Picture Grown(const Picture& picture, int dw, int dh) {
    const Picture tall = Heightened(picture.Trimmed(), dh, {5, 3});
    // Heightened keeps the bottom edge, which is the right edge while transposed, so new columns
    // all push to the left. Moving by half shares them out: 4 more columns become 2 on each side.
    return Transposed(Heightened(Transposed(tall), dw, {1, 5})).Moved(dw / 2, 0);
}

Picture Leaned(const Picture& picture, int shift) {
    const Box& box = picture.Bounds();
    return RowsShifted(picture, std::abs(shift), [&](int y) {
        // In a picture 11 rows high a shift of 5 moves the top row by 5 and the middle one by 3,
        // as 2.5 rounds away from 0. The max avoids dividing by 0 for a single row.
        return Round(static_cast<float>(shift * (box.Bottom() - 1 - y)) / static_cast<float>(std::max(1, box.h - 1)));
    });
}

Picture Waved(const Picture& picture, float amplitude, float phaseDegrees, float wavelength) {
    if (wavelength == 0) throw std::invalid_argument("a wavelength cannot be 0");
    return RowsShifted(picture, 1 + std::abs(Round(amplitude)), [&](int y) {
        return Round(amplitude * std::sin(Radians(phaseDegrees + 360 * static_cast<float>(y) / wavelength)));
    });
}

Picture FootLifted(const Picture& picture, int side, int rows) {
    const Box box = picture.Trimmed().Bounds();
    // The split is centred on the two lowest rows, so that something wide higher up, such as a
    // tail, does not pull it off the legs.
    const Box legs = picture.Cropped({box.x, box.Bottom() - 2, box.w, 2}).Trimmed().Bounds();
    const int middle = legs.x + legs.w / 2;
    const Picture foot = picture.Cropped({side < 0 ? middle - box.w : middle, box.Bottom() - rows, box.w, rows});
    // The foot is cut out first; otherwise its lowest row would remain below the raised copy.
    Picture lifted = Masked(picture, foot, false);
    lifted.Put(foot, {0, -1});
    return lifted.Trimmed();
}

Picture Outlined(const Picture& picture, char colour) {
    const Box& box = picture.Bounds();
    if (box.Empty()) return picture;
    return Picture::Generate({box.x - 1, box.y - 1, box.w + 2, box.h + 2}, [&](int x, int y) {
        if (const Pixel pixel = picture.At(x, y)) return pixel;
        const bool edge = picture.At(x - 1, y) || picture.At(x + 1, y) || picture.At(x, y - 1) || picture.At(x, y + 1);
        return edge ? Pixel::Of(colour) : Pixel{};
    });
}

Picture Recoloured(const Picture& picture, const Recolouring& changes) {
    // Each pixel is looked up once, by its old colour, so two colours can be swapped.
    return Repainted(picture, [&](int, int, Pixel pixel) {
        const auto change = changes.find(pixel.colour);
        if (change == changes.end()) return pixel;
        return change->second == '.' ? Pixel{} : Pixel{change->second, pixel.alpha};
    });
}

Picture Shaded(const Picture& picture, const Palette& palette) {
    return Repainted(picture, [&](int x, int y, Pixel pixel) {
        if (pixel.colour == Palette::OUTLINE) return pixel;
        // Specks such as eyes do not end a patch.
        const auto rim = [&](int dx, int dy) {
            // An edge counts if the next pixel is empty, or if it differs and this pixel's colour
            // does not return within three steps. Specks of one or two pixels are thus passed
            // over.
            const Pixel next = picture.At(x + dx, y + dy);
            return !next || (next != pixel && picture.At(x + 2 * dx, y + 2 * dy) != pixel &&
                             picture.At(x + 3 * dx, y + 3 * dy) != pixel);
        };
        // Top and bottom decide first; left and right count only when those two agree. Opposite
        // rims cancel out, so a line one pixel thin keeps its colour.
        const int light = rim(0, -1) != rim(0, 1) ? (rim(0, -1) ? 1 : -1) : rim(-1, 0) - rim(1, 0);
        return light == 0 ? pixel : Pixel{palette.Step(pixel.colour, light), pixel.alpha};
    });
}

Picture Masked(const Picture& picture, const Picture& mask, bool inside) {
    return Repainted(picture, [&](int x, int y, Pixel pixel) {
        return static_cast<bool>(mask.At(x, y)) == inside ? pixel : Pixel{};
    });
}

Picture Boxed(const Picture& picture, int w, int h) {
    // A picture that fits keeps its empty margins, which then count in the centring; they are
    // given up only when it is too large.
    const bool roomy = picture.Bounds().w <= w && picture.Bounds().h <= h;
    const Picture content = roomy ? picture : picture.Trimmed();
    const Box& box = content.Bounds();
    if (box.w > w || box.h > h) {
        throw std::invalid_argument("a picture of " + std::to_string(box.w) + "x" + std::to_string(box.h) +
                                    " does not fit " + std::to_string(w) + "x" + std::to_string(h));
    }
    return content.Placed((w - box.w) / 2, (h - box.h) / 2).Cropped({0, 0, w, h});
}

}  // namespace kabbit::pack
