/*
 * Looks names up in laid-out atlases and answers with numbers. Each public method fetches its
 * folder's atlas through AtlasOf, which builds it at the first request and keeps it for later
 * ones. The numbers come from positions in the artwork's lists, so reordering the art sources
 * changes the answers.
 */
#include "pack/art/ArtCatalog.h"

#include <algorithm>

#include "pack/art/Atlas.h"

namespace kabbit::pack {
namespace {

template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& all, const std::string& name) {
    const auto found = std::find_if(all.begin(), all.end(), [&](const Named& one) { return one.name == name; });
    if (found == all.end()) return std::nullopt;
    return static_cast<int>(found - all.begin());
}

const MotionArt& MotionOf(const Atlas& atlas, const std::string& name, const Location& where) {
    const std::optional<int> index = IndexOf(atlas.artwork.motions, name);
    if (!index) throw SourceError(where, atlas.artwork.folder + " has no motion " + Quoted(name));
    return atlas.artwork.motions[*index];
}

}  // namespace

ArtCatalog::ArtCatalog(Path content) : content_(std::move(content)) {}

int ArtCatalog::ImageId(const std::string& folder, const std::string& name, const Location& where) {
    if (const auto id = IndexOf(AtlasOf(folder).artwork.images, name)) return *id;
    throw SourceError(where, folder + " has no image " + Quoted(name));
}

SheetCell ArtCatalog::Cell(const std::string& folder, const std::string& motion, const std::string& name,
                           const Location& where) {
    const MotionArt& sheet = MotionOf(AtlasOf(folder), motion, where);
    // Cells are numbered row by row, as IconSheet draws them: with 8 columns, index 10 gives u =
    // 2, v = 1.
    if (const auto index = IndexOf(sheet.cells, name)) return {*index % sheet.columns, *index / sheet.columns};
    throw SourceError(where, motion + " has no cell " + Quoted(name));
}

std::array<int, 5> ArtCatalog::Variant(const std::string& folder, const std::string& motion, const std::string& name,
                                       const Location& where) {
    const Atlas& atlas = AtlasOf(folder);
    if (const auto figure = MotionOf(atlas, motion, where).figure) {
        if (const auto index = IndexOf(atlas.artwork.figures[*figure].variants, name)) {
            const Atlas::Group& group = atlas.figures.at(*figure);
            // FigureSheet puts all poses of a varied figure on one texture, so the first slot
            // speaks for the group. Copy 0 holds the original colours, hence variant index 0 is
            // copy 1, variantStep pixels further down.
            return {group.slots.begin()->second.texture, 0, *index + 1, 0, group.variantStep};
        }
    }
    throw SourceError(where, "the figure of " + motion + " has no variant " + Quoted(name));
}

const Atlas& ArtCatalog::AtlasOf(const std::string& folder) {
    auto& atlas = atlases_[folder];
    // If building throws, the entry stays null and the next request tries again.
    if (!atlas) atlas = std::make_shared<const Atlas>(BuildAtlas(content_, folder));
    return *atlas;
}

}  // namespace kabbit::pack
