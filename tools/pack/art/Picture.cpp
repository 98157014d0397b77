/*
 * Stores a picture as a box and its pixels row by row. Cropping, trimming and growing make new
 * pixels for a new box, while moving shifts only the box.
 */
#include "pack/art/Picture.h"

#include <algorithm>
#include <stdexcept>

namespace kabbit::pack {
namespace {

constexpr int MAX_SIDE = 4096;

}  // namespace

Box Box::Union(const Box& other) const {
    // An empty box must not count, or its corner would stretch the result.
    if (other.Empty()) return *this;
    if (Empty()) return other;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
}

Picture::Picture(const Box& box) : box_(box) {
    if (box.w < 0 || box.h < 0) throw std::invalid_argument("a size is negative");
    if (box.w > MAX_SIDE || box.h > MAX_SIDE) throw std::invalid_argument("the picture is far too large");
    pixels_.resize(static_cast<size_t>(box.w) * box.h);
}

void Picture::Put(const Picture& other, Point at) {
    const Box& from = other.box_;
    const Box both = box_.Union({from.x + at.x, from.y + at.y, from.w, from.h});
    if (both != box_) *this = Cropped(both);
    // A visible pixel replaces the one below, alpha included, without blending.
    other.ForEach([&](int x, int y, Pixel pixel) { pixels_[Index(x + at.x, y + at.y)] = pixel; });
}

Picture Picture::Moved(int dx, int dy) const {
    Picture moved = *this;
    moved.box_.x += dx;
    moved.box_.y += dy;
    return moved;
}

Picture Picture::Cropped(const Box& box) const {
    return Generate(box, [this](int x, int y) { return At(x, y); });
}

Picture Picture::Trimmed() const {
    // Stays empty when no pixel is visible, which gives an empty picture.
    Box used;
    ForEach([&](int x, int y, Pixel) { used = used.Union({x, y, 1, 1}); });
    return Cropped(used);
}

float DitherAt(int x, int y) {
    static constexpr int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half step keeps thresholds between 0.03125 and 0.96875. The mask repeats the pattern for
    // negative coordinates too.
    return (static_cast<float>(BAYER[y & 3][x & 3]) + 0.5f) / 16;
}

}  // namespace kabbit::pack
