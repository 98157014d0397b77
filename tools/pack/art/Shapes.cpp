/*
 * Draws shapes, shaded fills, random scenery and letters as pictures. Most functions hand
 * Picture::Generate a rule that decides a pixel from its coordinates, often through Painted, which
 * lays a paint pattern over the pixels a predicate accepts. Across gives round shapes a common
 * scale from -1 to 1. Polygon takes its edge from Polyline, which stamps a small Ellipse along the
 * way. Ridge and Scattered seed their own generator, so equal arguments give equal pictures.
 */
#include "pack/art/Shapes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <random>

#include "pack/art/Transforms.h"

namespace kabbit::pack {
namespace {

template <class Predicate>
Picture Painted(const Box& box, const std::string& paint, Predicate inside) {
    const int count = static_cast<int>(paint.size());
    return Picture::Generate(box, [&](int x, int y) {
        // The colour depends on x + y, so the paint runs in diagonal stripes. Adding count keeps
        // the index from being negative: for x + y = -1 and three colours it is (-1 + 3) % 3 = 2.
        // The paint must not be empty.
        return inside(x, y) ? Pixel::Of(paint[((x + y) % count + count) % count]) : Pixel{};
    });
}

/// Where a pixel's middle lies in a span, from -1 to 1.
float Across(int pixel, int start, int size) {
    // Four pixels from 0 give -0.75, -0.25, 0.25 and 0.75.
    return static_cast<float>(2 * (pixel - start) + 1 - size) / static_cast<float>(size);
}

bool InEllipse(const Box& box, int x, int y) {
    // A little under 1, so that small circles lose their corners.
    constexpr float RADIUS = 0.98f;
    // The empty test comes first because Across divides by the size. Arc relies on it when its
    // thickness leaves no hole.
    return !box.Empty() && std::hypot(Across(x, box.x, box.w), Across(y, box.y, box.h)) <= RADIUS;
}

bool InPolygon(const std::vector<Point>& points, int x, int y) {
    bool inside = false;
    Point a = points.back();
    for (const Point& b : points) {
        // Counts the edges to the right of the point; an odd number means inside. The half-open
        // test on y counts a corner between two edges once and skips level edges. Multiplying out
        // avoids a division, and the last comparison makes up for the sign of an edge that runs
        // upwards.
        if ((a.y > y) != (b.y > y) && ((x - a.x) * (b.y - a.y) < (b.x - a.x) * (y - a.y)) == (b.y > a.y)) {
            inside = !inside;
        }
        a = b;
    }
    return inside;
}

int Below(std::mt19937& random, int limit) {
    // A limit of 0 or less gives 0. The remainder, unlike a standard distribution, is the same
    // with each standard library.
    return static_cast<int>(random() % static_cast<unsigned>(std::max(1, limit)));
}

int NearestSquared(const std::vector<Point>& points, Point to) {
    // Without points the result stays at the largest int, so all candidates for a first spot tie.
    int nearest = std::numeric_limits<int>::max();
    for (const Point& p : points)
        nearest = std::min(nearest, (p.x - to.x) * (p.x - to.x) + (p.y - to.y) * (p.y - to.y));
    return nearest;
}

}  // namespace

Picture Rectangle(const Box& box, const std::string& paint) {
    return Painted(box, paint, [](int, int) { return true; });
}

Picture Ellipse(const Box& box, const std::string& paint) {
    return Painted(box, paint, [&](int x, int y) { return InEllipse(box, x, y); });
}

Picture Arc(const Box& box, int from, int to, int thickness, const std::string& paint) {
    const Box hole{box.x + thickness, box.y + thickness, box.w - 2 * thickness, box.h - 2 * thickness};
    const auto inside = [&](int x, int y) {
        // The angle is 0 at the top and grows clockwise, with the right side at 90.
        const int angle = Round(std::atan2(Across(x, box.x, box.w), -Across(y, box.y, box.h)) / Radians(1));
        // An arc over the top needs `to` beyond 360: from 350 to 370, the angle 5 gives (-345 +
        // 360) % 360 = 15, which is within 20.
        return InEllipse(box, x, y) && !InEllipse(hole, x, y) && ((angle - from) % 360 + 360) % 360 <= to - from;
    };
    return Painted(box, paint, inside).Trimmed();
}

Picture Polyline(const std::vector<Point>& points, int thickness, const std::string& paint) {
    const Picture pen = Ellipse({-thickness / 2, -thickness / 2, thickness, thickness}, "k");
    Picture path;
    for (size_t i = 1; i < points.size(); ++i) {
        const Point a = points[i - 1];
        const Point b = points[i];
        // One step per pixel of the longer axis leaves no gaps. The minimum of 1 avoids dividing
        // by zero when both points are the same.
        const int steps = std::max({1, std::abs(b.x - a.x), std::abs(b.y - a.y)});
        for (int step = 0; step <= steps; ++step) {
            const auto part = [&](int span) {
                return Round(static_cast<float>(span * step) / static_cast<float>(steps));
            };
            path.Put(pen, {a.x + part(b.x - a.x), a.y + part(b.y - a.y)});
        }
    }
    // The stamped path serves only as a mask, so that the paint's pattern runs on evenly instead
    // of restarting at each stamp.
    return Painted(path.Bounds(), paint, [&](int x, int y) { return static_cast<bool>(path.At(x, y)); });
}

Picture Polygon(const std::vector<Point>& points, const std::string& paint) {
    std::vector<Point> closed = points;
    closed.push_back(points.front());
    const Picture edge = Polyline(closed, 1, "k");
    // The edge is added because InPolygon alone leaves out pixels on some of the sides.
    return Painted(edge.Bounds(), paint, [&](int x, int y) { return edge.At(x, y) || InPolygon(points, x, y); });
}

Picture Ball(const Box& box, const std::string& ramp) {
    // How far each tone reaches from the highlight, lightest first, in radii.
    constexpr std::array REACH = {0.36f, 1.08f, 1.42f};
    const int last = static_cast<int>(ramp.size()) - 1;
    return Picture::Generate(box, [&](int x, int y) {
        if (!InEllipse(box, x, y)) return Pixel{};
        const float distance = std::hypot(Across(x, box.x, box.w) + 0.34f, Across(y, box.y, box.h) + 0.42f);
        const auto tone =
            std::count_if(REACH.begin() + (last == 1), REACH.end(), [&](float r) { return distance > r; });
        return Pixel::Of(ramp[std::max(0, last - static_cast<int>(tone))]);
    });
}

Picture Gradient(const Box& box, const std::string& colours) {
    constexpr float BLEND = 0.5f;
    const int count = static_cast<int>(colours.size());
    return Picture::Generate(box, [&](int x, int y) {
        const float band = (Across(y, box.y, box.h) + 1) / 2 * static_cast<float>(count);
        // Dithering moves a pixel by less than a quarter of a band. The clamp catches the ends:
        // with three colours, 2.95 + 0.23 would otherwise pick index 3.
        return Pixel::Of(colours[std::clamp(static_cast<int>(band + (DitherAt(x, y) - 0.5f) * BLEND), 0, count - 1)]);
    });
}

Picture Ridge(const Box& box, int depth, int peaks, int seed, bool jagged, const std::string& paint) {
    std::mt19937 random(seed);
    const int count = 2 * std::max(1, peaks);
    std::vector<float> dips(count);
    // Odd entries lie deeper by half the depth, so peaks and valleys alternate: for a depth of 10,
    // even dips are 0 to 5 and odd ones 5 to 10.
    for (int i = 0; i < count; ++i) dips[i] = static_cast<float>(Below(random, depth / 2 + 1) + i % 2 * depth / 2);
    return Painted(box, paint, [&](int x, int y) {
        // Scaling by count first keeps this in whole numbers: with width 40 and count 4, column 15
        // gives 60, which is dip 1 and t = 20 / 40.
        const int at = (x - box.x) * count;
        float t = static_cast<float>(at % box.w) / static_cast<float>(box.w);
        // Flattens the slope at both ends, which rounds the peaks.
        if (!jagged) t = t * t * (3 - 2 * t);
        // The last dip leads back to the first, so copies set side by side join up.
        return y - box.y >= Round(std::lerp(dips[at / box.w], dips[(at / box.w + 1) % count], t));
    });
}

Picture Tiled(const Box& box, const Picture& tile) {
    const Box& from = tile.Bounds();
    if (from.Empty()) throw std::invalid_argument("the tile is empty");
    return Picture::Generate(
        box, [&](int x, int y) { return tile.At(from.x + (x - box.x) % from.w, from.y + (y - box.y) % from.h); });
}

Picture Scattered(const Box& box, int count, int seed, const std::vector<Picture>& pictures) {
    constexpr int CANDIDATES = 3;
    std::mt19937 random(seed);
    std::vector<Point> spots;
    for (int i = 0; i < count; ++i) {
        std::array<Point, CANDIDATES> tries;
        for (Point& spot : tries) spot = {box.x + Below(random, box.w), box.y + Below(random, box.h)};
        // Taking the try farthest from the spots so far spreads them out more evenly than pure
        // chance.
        spots.push_back(*std::max_element(tries.begin(), tries.end(), [&](Point a, Point b) {
            return NearestSquared(spots, a) < NearestSquared(spots, b);
        }));
    }
    // Lower spots are drawn later and so cover those above. The pictures are dealt out in this
    // sorted order.
    std::stable_sort(spots.begin(), spots.end(), [](Point a, Point b) { return a.y < b.y; });
    Picture all(box);
    for (size_t i = 0; i < spots.size(); ++i) all.Put(pictures[i % pictures.size()], spots[i]);
    return all.Trimmed();
}

Picture PixelMap(const std::vector<std::string>& rows) {
    size_t width = 0;
    for (const std::string& row : rows) width = std::max(width, row.size());
    return Picture::Generate({0, 0, static_cast<int>(width), static_cast<int>(rows.size())},
                             [&](size_t x, size_t y) { return x < rows[y].size() ? Pixel::Of(rows[y][x]) : Pixel{}; });
}

Picture Lettering(const std::string& text, char colour) {
    static constexpr std::string_view LETTERS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_-+!?.:/";
    // One octal digit for each row, top first.
    static constexpr std::array GLYPHS = {075557, 026227, 061247, 061216, 055711, 074616, 034757, 071222, 075757,
                                          075716, 025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755,
                                          072227, 011152, 055655, 044447, 057755, 065555, 025552, 065644, 025563,
                                          065655, 034216, 072222, 055557, 055552, 055775, 055255, 055222, 071247,
                                          000007, 000700, 002720, 022202, 061202, 000002, 002020, 011244};
    // The gap after the last letter is dropped, so two letters are 7 wide; the maximum catches an
    // empty text.
    return Picture::Generate({0, 0, std::max(0, 4 * static_cast<int>(text.size()) - 1), 5}, [&](int x, int y) {
        const size_t glyph = LETTERS.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[x / 4]))));
        // Bit 14 is the top left pixel: row 1, column 2 reads bit 14 - 3 - 2 = 9. Unknown
        // characters stay blank.
        const bool set = glyph != std::string_view::npos && x % 4 < 3 && (GLYPHS[glyph] >> (14 - 3 * y - x % 4) & 1);
        return set ? Pixel::Of(colour) : Pixel{};
    });
}

}  // namespace kabbit::pack
