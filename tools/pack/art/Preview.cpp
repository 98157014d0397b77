/*
 * Lays out an artwork's images and motions as captioned tiles and draws them on PNG pages.
 * RenderPreview turns the wanted pictures into strips and gives them to Pages, which collects
 * tiles in a line, moves finished lines to a page and draws the page when the next line does not
 * fit. Placed tiles point into the strips, so these must stay alive and unmoved until Finish has
 * drawn the last page.
 */
#include "pack/art/Preview.h"

#include <algorithm>

#include <fnmatch.h>

#include "pack/art/Bitmap.h"
#include "pack/art/Shapes.h"
#include "pack/art/Transforms.h"

namespace kabbit::pack {
namespace {

constexpr int PAGE_W = 1400;
constexpr int PAGE_H = 1100;
constexpr int GAP = 4;
constexpr int TEXT_SCALE = 2;
constexpr int TEXT_H = 14;
constexpr Rgb PAPER = {44, 46, 58};
constexpr Rgb GROUND = {122, 142, 134};
constexpr Rgb AXIS = {104, 122, 118};
constexpr Rgb HIT = {255, 0, 255};

struct Tile {
    Picture picture;
    std::string caption;
    std::optional<Point> hit;
};

/// A titled run of tiles that share one box.
struct Strip {
    std::string title;
    std::vector<Tile> tiles;
};

bool Wanted(const PreviewOptions& options, const std::string& name, const Location& where) {
    const std::string file = Path(where.file).filename();
    return options.only.empty() || std::any_of(options.only.begin(), options.only.end(), [&](const std::string& glob) {
               return fnmatch(glob.c_str(), name.c_str(), 0) == 0 || fnmatch(glob.c_str(), file.c_str(), 0) == 0;
           });
}

/// Each different frame once, captioned with the number of the first frame that shows it.
Strip MotionStrip(const MotionArt& motion, bool firstOnly) {
    Strip strip{motion.name};
    // A motion with cells shows those in place of its frames, even when only first frames are
    // wanted.
    for (const NamedPicture& cell : motion.cells) strip.tiles.push_back({cell.picture, cell.name});
    if (!strip.tiles.empty()) return strip;
    if (firstOnly) return {motion.name, {{motion.Frame(0)}}};

    strip.title += " /" + std::to_string(motion.Length());
    for (int frame = 0; frame < motion.Length(); ++frame) {
        Tile tile{motion.Frame(frame), std::to_string(frame), motion.HitAt(frame)};
        const auto same = [&](const Tile& other) { return other.picture == tile.picture; };
        // A frame with a hit is kept even if its picture is a repeat, or its marker would be lost.
        // Pictures compare with their boxes, so a shifted copy counts as different.
        if (tile.hit || std::none_of(strip.tiles.begin(), strip.tiles.end(), same))
            strip.tiles.push_back(std::move(tile));
    }
    return strip;
}

std::vector<Strip> Strips(const Artwork& artwork, const PreviewOptions& options) {
    std::vector<Strip> strips;
    for (const NamedPicture& image : artwork.images) {
        if (Wanted(options, image.name, image.where)) strips.push_back({image.name, {{image.picture}}});
    }
    std::optional<size_t> lastFigure;
    for (const MotionArt& motion : artwork.motions) {
        if (!Wanted(options, motion.name, motion.where)) continue;
        // Only the previous shown motion is compared, so a figure that comes back after another
        // one counts as new. Its colour variants then appear again.
        const bool newFigure = motion.figure && motion.figure != lastFigure;
        // A line-up takes one motion from each run of the same figure, but keeps those without a
        // figure.
        if (options.firstFrames && motion.figure && !newFigure) continue;
        strips.push_back(MotionStrip(motion, options.firstFrames));
        lastFigure = motion.figure;
        if (!newFigure) continue;
        for (const ColourVariant& variant : artwork.figures[*motion.figure].variants) {
            strips.back().tiles.push_back({Recoloured(motion.Frame(0), variant.changes), variant.name});
        }
    }
    return strips;
}

int TextWidth(const std::string& text) {
    // A character takes three columns and a gap, so "12" is 2 * 4 * 2 = 16 pixels wide.
    return 4 * TEXT_SCALE * static_cast<int>(text.size());
}

/// Flows strips over pages like words over lines.
class Pages {
public:
    Pages(const Palette& palette, int scale) : palette_(palette), scale_(scale) {}

    void Add(const Strip& strip) {
        // Starting from the origin's pixel keeps both axes inside the area, wherever the pictures
        // lie.
        Box box{0, 0, 1, 1};
        int width = 0;
        for (const Tile& tile : strip.tiles) {
            box = box.Union(tile.picture.Bounds());
            if (tile.hit) box = box.Union({tile.hit->x, tile.hit->y, 1, 1});
            width = std::max(width, TextWidth(tile.caption));
        }
        box = {box.x - 1, box.y - 1, box.w + 2, box.h + 2};
        // A box 400 wide fits (1400 - 8) / 400 = 3 times, so a scale of 4 drops to 3. std::clamp
        // needs scale_ to be at least 1.
        const int scale = std::clamp((PAGE_W - 2 * GAP) / box.w, 1, scale_);
        width = std::max(width, box.w * scale) + GAP;

        const int whole = std::max(width * static_cast<int>(strip.tiles.size()), TextWidth(strip.title));
        // A strip that does not fit in the rest of the line starts a new one. If it is wider than
        // a page, the test in the loop breaks it between tiles.
        if (at_.x + whole > PAGE_W) NewLine();
        const int start = at_.x;
        for (const Tile& tile : strip.tiles) {
            if (at_.x + width > PAGE_W) NewLine();
            // Only the first tile carries the title. The y stored here is provisional, as NewLine
            // sets it once the line's height is known.
            line_.push_back({&tile, &tile == strip.tiles.data() ? strip.title : "", box, scale, at_});
            lineHeight_ = std::max(lineHeight_, box.h * scale + 2 * TEXT_H + GAP);
            at_.x += width;
        }
        // A title can be wider than its tiles, so the next strip starts behind whichever ends
        // further right.
        at_.x = std::max(at_.x, start + TextWidth(strip.title)) + 3 * GAP;
    }

    std::vector<std::string> Finish() {
        // The last line has to reach the page before the page is drawn. Without strips both calls
        // leave files_ empty.
        NewLine();
        NewPage();
        return std::move(files_);
    }

private:
    struct Placed {
        const Tile* tile;
        std::string title;
        Box box;
        int scale;
        Point at;
    };

    void NewLine() {
        // This comes before the tiles get their y, because NewPage resets at_.y to the top. A line
        // taller than PAGE_H still gets a page, which is then taller as well.
        if (at_.y + lineHeight_ > PAGE_H) NewPage();
        for (Placed& placed : line_) {
            placed.at.y = at_.y;
            page_.push_back(placed);
        }
        line_.clear();
        at_ = {GAP, at_.y + lineHeight_};
        lineHeight_ = 0;
    }

    void NewPage() {
        if (page_.empty()) return;
        // Here at_.y is the bottom of the last line, so a page is no higher than its content.
        Bitmap bitmap(PAGE_W, at_.y);
        bitmap.Fill({0, 0, PAGE_W, at_.y}, PAPER);
        for (const Placed& placed : page_) Draw(bitmap, placed);
        files_.push_back(bitmap.ToPng());
        page_.clear();
        at_.y = GAP;
    }

    void Draw(Bitmap& bitmap, const Placed& placed) const {
        const auto& [tile, title, box, scale, at] = placed;
        const Box area{at.x, at.y + TEXT_H, box.w * scale, box.h * scale};
        // Where the picture's (0, 0) lands on the page: with box.x = -9, scale 4 and area.x = 4 it
        // is 4 + 36 = 40.
        const Point origin{area.x - box.x * scale, area.y - box.y * scale};
        bitmap.Draw(Lettering(title, 'w'), palette_, at, TEXT_SCALE);
        bitmap.Draw(Lettering(tile->caption, '3'), palette_, {at.x, area.Bottom() + 2}, TEXT_SCALE);
        bitmap.Fill(area, GROUND);
        bitmap.Fill({area.x, origin.y, area.w, 1}, AXIS);
        bitmap.Fill({origin.x, area.y, 1, area.h}, AXIS);
        bitmap.Draw(tile->picture, palette_, origin, scale);
        if (!tile->hit) return;
        const Point hit{origin.x + tile->hit->x * scale, origin.y + tile->hit->y * scale};
        bitmap.Fill({hit.x - 5, hit.y - 1, 10, 2}, HIT);
        bitmap.Fill({hit.x - 1, hit.y - 5, 2, 10}, HIT);
    }

    const Palette& palette_;
    int scale_;
    Point at_{GAP, GAP};
    int lineHeight_ = 0;
    std::vector<Placed> line_;
    std::vector<Placed> page_;
    std::vector<std::string> files_;
};

}  // namespace

std::vector<std::string> RenderPreview(const Artwork& artwork, const PreviewOptions& options) {
    const std::vector<Strip> strips = Strips(artwork, options);
    Pages pages(artwork.palette, options.scale);
    for (const Strip& strip : strips) pages.Add(strip);
    return pages.Finish();
}

}  // namespace kabbit::pack
