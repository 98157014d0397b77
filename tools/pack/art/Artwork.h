#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pack/Source.h"
#include "pack/art/Palette.h"
#include "pack/art/Picture.h"

namespace kabbit::pack {

inline constexpr int TEXTURE_NONE = -1;
inline constexpr int TEXTURE_HIT = -100;
inline constexpr int MAX_SHEET_SIDE = 256;

/// What one layer shows for some ticks: a picture, or else a marker (a negative texture id) with a box.
struct Pose {
    Picture picture;
    int ticks = 1;
    std::optional<int> marker;
    Box markerBox;
};

using Layer = std::vector<Pose>;

struct NamedPicture {
    std::string name;
    Location where;
    Picture picture;
};

struct MotionArt {
    std::string name;
    Location where;
    /// Bottom first; all equally long.
    std::vector<Layer> layers;
    /// An index into `Artwork::figures`.
    std::optional<size_t> figure;
    /// For an icon sheet: its cells, row by row.
    std::vector<NamedPicture> cells;
    int columns = 0;

    int Length() const;
    const Pose& PoseAt(size_t layer, int frame) const;
    /// All layers of a frame, drawn over each other.
    Picture Frame(int frame) const;
    std::optional<Point> HitAt(int frame) const;
};

struct ColourVariant {
    std::string name;
    Recolouring changes;
};

/// Motions that share their colour variants.
struct Figure {
    std::string name;
    Location where;
    std::vector<ColourVariant> variants;
};

/// Everything that the sources of one folder describe, in their order.
struct Artwork {
    std::string folder;
    Palette palette;
    std::vector<MotionArt> motions;
    std::vector<NamedPicture> images;
    std::vector<Figure> figures;
};

/// Reads content/art/palette.art, content/art/common and the folder's own sources.
Artwork CompileArt(const Path& content, const std::string& folder);

/// Refuses art that the game could not use: a missing motion, an attack that never hits, a figure too large.
void CheckArt(const Artwork& artwork);

}  // namespace kabbit::pack
