#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kabbit::pack {

using std::size_t;

struct Point {
    int x = 0;
    int y = 0;
};

struct Box {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    int Right() const { return x + w; }
    int Bottom() const { return y + h; }
    bool Empty() const { return w <= 0 || h <= 0; }
    bool Contains(int px, int py) const { return px >= x && px < Right() && py >= y && py < Bottom(); }
    Box Union(const Box& other) const;
    auto operator<=>(const Box&) const = default;
};

/// A colour of the palette, by its character. The default pixel is transparent.
struct Pixel {
    char colour = 0;
    uint8_t alpha = 0;

    /// An opaque pixel, or a transparent one for '.'.
    static Pixel Of(char colour) { return colour == '.' ? Pixel{} : Pixel{colour, 255}; }
    explicit operator bool() const { return alpha != 0; }
    auto operator<=>(const Pixel&) const = default;
};

/// Pixels in a box that lies anywhere around the picture's origin. Everything outside the box is transparent.
class Picture {
public:
    Picture() = default;
    explicit Picture(const Box& box);

    /// The picture whose pixel at (x, y) is `pixelAt(x, y)`.
    template <class Function>
    static Picture Generate(const Box& box, Function pixelAt) {
        Picture picture(box);
        auto out = picture.pixels_.begin();
        for (int y = box.y; y < box.Bottom(); ++y) {
            for (int x = box.x; x < box.Right(); ++x) *out++ = pixelAt(x, y);
        }
        return picture;
    }

    /// Calls `visit(x, y, pixel)` for every pixel that is not transparent.
    template <class Function>
    void ForEach(Function visit) const {
        for (int y = box_.y; y < box_.Bottom(); ++y) {
            for (int x = box_.x; x < box_.Right(); ++x) {
                if (const Pixel pixel = At(x, y)) visit(x, y, pixel);
            }
        }
    }

    const Box& Bounds() const { return box_; }
    Pixel At(int x, int y) const { return box_.Contains(x, y) ? pixels_[Index(x, y)] : Pixel{}; }

    /// Draws `other` over this picture, which grows to hold it.
    void Put(const Picture& other, Point at = {});

    Picture Moved(int dx, int dy) const;
    /// With the box's top left corner at (x, y).
    Picture Placed(int x, int y) const { return Moved(x - box_.x, y - box_.y); }
    /// Cut or padded to the box.
    Picture Cropped(const Box& box) const;
    /// In the smallest box that holds every visible pixel.
    Picture Trimmed() const;

    auto operator<=>(const Picture&) const = default;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y - box_.y) * box_.w + (x - box_.x); }

    Box box_;
    std::vector<Pixel> pixels_;
};

/// The ordered-dither threshold of a pixel, between 0 and 1.
float DitherAt(int x, int y);

}  // namespace kabbit::pack
