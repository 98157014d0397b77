/*
 * Packs an artwork's pictures into textures and writes these, with the motions, as game files. The
 * constructor collects the distinct pictures into groups, and Shelve gives each one a slot on a
 * sheet. ToFolder then encodes the textures and has MotionFile turn every pose into keys, using
 * Find to get the slots back. Texture ids are positions in the textures list, so the order in
 * which textures are added must agree with the ids already written into the slots.
 */
#include "pack/art/Atlas.h"

#include <algorithm>

#include "pack/Ids.h"
#include "pack/art/Bitmap.h"
#include "pack/art/Transforms.h"

namespace kabbit::pack {
namespace {

/// Drawing trims a share of the sheet from every sprite, so sheets are kept smaller than they may be.
constexpr int SHEET_SIDE = 128;
// Empty pixels between neighbours on a sheet, and between the colour copies of a figure.
constexpr int GUTTER = 1;
// The eight two-byte fields and two zero bytes that putKey writes; change them together.
constexpr int KEY_BYTES = 18;

/// Lays a group out on shelves, tallest first, on as many sheets as it takes. What is too large gets a sheet to itself.
std::vector<Picture> Shelve(Atlas::Group& group, int width, int height, int firstTexture) {
    // Map entries cannot be reordered, so pointers to them are sorted instead, and the slots are
    // filled in through these pointers.
    std::vector<std::pair<const Picture, Slot>*> order;
    order.reserve(group.slots.size());
    for (auto& entry : group.slots) order.push_back(&entry);
    // Equal heights keep the map's order, so the same pictures get the same layout each time.
    std::stable_sort(order.begin(), order.end(),
                     [](auto* a, auto* b) { return a->first.Bounds().h > b->first.Bounds().h; });

    std::vector<Picture> sheets;
    std::optional<size_t> current;
    Point at;
    for (auto* entry : order) {
        auto& [picture, slot] = *entry;
        const Box& box = picture.Bounds();
        if (box.w > width || box.h > height) {
            // The current sheet stays open, so smaller pictures that follow still go on it.
            slot = {firstTexture + static_cast<int>(sheets.size())};
            sheets.push_back(picture);
            continue;
        }
        // Starts a new shelf below everything placed so far. At width 128, a picture 40 wide does
        // not fit at x = 100, so it goes to x = 0, one gutter below the sheet's present height.
        if (current && at.x + box.w > width) at = {0, sheets[*current].Bounds().h + GUTTER};
        // Tested after the shelf change, since the new shelf may lie too low for the picture; then
        // a new sheet begins at its corner.
        if (!current || at.y + box.h > height) {
            current = sheets.size();
            sheets.emplace_back();
            at = {};
        }
        slot = {firstTexture + static_cast<int>(*current), at};
        sheets[*current].Put(picture, at);
        at.x += box.w + GUTTER;
    }
    return sheets;
}

Picture FigureSheet(const Figure& figure, Atlas::Group& group, int texture) {
    const int copies = static_cast<int>(figure.variants.size()) + 1;
    for (const int side : {SHEET_SIDE, MAX_SHEET_SIDE}) {
        // Each copy gets an equal strip less its gutter. Two variants make three copies, so a side
        // of 128 leaves 128 / 3 - 1 = 41 pixels for the poses.
        const int height = side / copies - GUTTER;
        const std::vector<Picture> sheets = Shelve(group, side, height, texture);
        // A single sheet is no proof of a fit, because Shelve also gives a picture that is too
        // large a sheet of its own. The next, larger side overwrites the slots of this attempt.
        if (sheets.size() != 1 || sheets[0].Bounds().h > height || sheets[0].Bounds().w > side) continue;

        // The step follows the height really used, not the strip, so the copies lie close
        // together.
        group.variantStep = sheets[0].Bounds().h + GUTTER;
        Picture sheet = sheets[0];
        for (int i = 1; i < copies; ++i) {
            sheet.Put(Recoloured(sheets[0], figure.variants[i - 1].changes), {0, i * group.variantStep});
        }
        return sheet;
    }
    throw SourceError(figure.where, "the poses and variants of " + figure.name + " do not fit one sheet");
}

Picture IconSheet(const MotionArt& motion) {
    Picture sheet;
    int index = 0;
    for (const NamedPicture& cell : motion.cells) {
        const Box& box = cell.picture.Bounds();
        // The cells are equally large, as AddSheet boxes them to one size. With 8 columns of 16x16
        // cells, index 10 lands at (32, 16). The division must come before the multiplication to
        // drop the remainder.
        sheet.Put(cell.picture, {index % motion.columns * box.w, index / motion.columns * box.h});
        ++index;
    }
    if (std::max(sheet.Bounds().w, sheet.Bounds().h) > MAX_SHEET_SIDE) {
        throw SourceError(motion.where, "the sheet is larger than 256 pixels; change its number of columns");
    }
    return sheet;
}

// Writes the highest byte first: 300 in two bytes is 1, 44. A negative number such as TEXTURE_NONE
// comes out in two's complement, here 255, 255.
void PutNumber(std::string& bytes, int value, int size) {
    while (size-- > 0) bytes += static_cast<char>(value >> 8 * size);
}

/// A "present" byte and a count: how the motion file opens an array or an object.
void PutHeader(std::string& bytes, size_t count) {
    PutNumber(bytes, 1, 1);
    PutNumber(bytes, static_cast<int>(count), 4);
}

std::string MotionFile(const Atlas& atlas, const MotionArt& motion) {
    std::string bytes;
    PutNumber(bytes, motion.Length(), 4);
    PutHeader(bytes, motion.layers.size());
    for (const Layer& layer : motion.layers) {
        // Positions slide from key to key, so a pose that is held gets a key at either end.
        PutHeader(bytes, layer.size() + std::count_if(layer.begin(), layer.end(), [](auto& p) { return p.ticks > 1; }));
        int frame = 0;
        for (const Pose& pose : layer) {
            // A pose without a visible picture needs no slot: its marker, or else TEXTURE_NONE,
            // takes the place of the texture id, and the marker's box that of the picture's.
            const bool shown = !pose.picture.Bounds().Empty();
            const Box& box = shown ? pose.picture.Bounds() : pose.markerBox;
            const Slot slot = shown ? atlas.Find(motion, pose.picture) : Slot{pose.marker.value_or(TEXTURE_NONE)};
            const auto putKey = [&](int at) {
                PutHeader(bytes, KEY_BYTES);
                for (const int field : {at, slot.texture, box.x, box.y, slot.at.x, slot.at.y, box.w, box.h}) {
                    PutNumber(bytes, field, 2);
                }
                bytes.append(2, '\0');
            };
            putKey(frame);
            // A pose of 5 ticks that starts at frame 10 gets keys at 10 and 14. This condition
            // must match the count in the layer's header.
            if (pose.ticks > 1) putKey(frame + pose.ticks - 1);
            frame += pose.ticks;
        }
    }
    return bytes;
}

}  // namespace

Atlas::Atlas(Artwork art) : artwork(std::move(art)) {
    const auto nextTexture = [this] { return static_cast<int>(textures.size()); };
    // Images go first, so that an image's index is also its texture id; ArtCatalog::ImageId relies
    // on this.
    for (const NamedPicture& image : artwork.images) textures.push_back(image.picture);

    for (const MotionArt& motion : artwork.motions) {
        if (!motion.cells.empty()) {
            iconSheets[motion.name] = nextTexture();
            textures.push_back(IconSheet(motion));
            continue;
        }
        // A figure without variants needs no sheet of its own and shares with the rest. Find makes
        // the same choice by asking whether the figure has a group.
        const bool varied = motion.figure && !artwork.figures[*motion.figure].variants.empty();
        Group& group = varied ? figures[*motion.figure] : shared;
        for (const Layer& layer : motion.layers) {
            for (const Pose& pose : layer) {
                // Moving to (0, 0) makes equal pictures equal keys, wherever they are drawn, so
                // each is stored once per group.
                if (!pose.picture.Bounds().Empty()) group.slots.try_emplace(pose.picture.Placed(0, 0));
            }
        }
    }
    // The id is read before the sheet is added, so it is the one that the sheet will get.
    for (auto& [index, group] : figures) textures.push_back(FigureSheet(artwork.figures[index], group, nextTexture()));
    // Shelve numbers its sheets upwards from the given id, so they must be added in its order with
    // nothing between.
    for (Picture& sheet : Shelve(shared, SHEET_SIDE, SHEET_SIDE, nextTexture())) textures.push_back(std::move(sheet));
}

Slot Atlas::Find(const MotionArt& motion, const Picture& picture) const {
    // An icon sheet's motion shows its first cell, which lies at the sheet's corner.
    if (!motion.cells.empty()) return {iconSheets.at(motion.name)};
    const bool varied = motion.figure && figures.contains(*motion.figure);
    return (varied ? figures.at(*motion.figure) : shared).slots.at(picture.Placed(0, 0));
}

Folder Atlas::ToFolder() const {
    Folder folder;
    for (size_t id = 0; id < textures.size(); ++id) {
        const std::string name =
            (id < artwork.images.size() ? artwork.images[id].name : "sheet-" + std::to_string(id)) + ".png";
        folder[name] = Bitmap(textures[id], artwork.palette).ToPng();
        AddIndexLine(folder, "img.inf", static_cast<int>(id), name);
    }
    for (const MotionArt& motion : artwork.motions) {
        const std::string name = motion.name + ".mot";
        folder[name] = MotionFile(*this, motion);
        AddIndexLine(folder, "motion.inf", FindId(MotionIds(artwork.folder), motion.name, motion.where), name);
    }
    return folder;
}

Atlas BuildAtlas(const Path& content, const std::string& folder) {
    Artwork artwork = CompileArt(content, folder);
    CheckArt(artwork);
    return Atlas(std::move(artwork));
}

}  // namespace kabbit::pack
