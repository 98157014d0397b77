#pragma once

#include <array>
#include <map>

#include "pack/Folder.h"
#include "pack/art/Artwork.h"

namespace kabbit::pack {

/// Where a picture lies in the folder's images.
struct Slot {
    int texture = 0;
    Point at;
};

/// An artwork laid out on sheets. The first textures are the artwork's images, in their order.
struct Atlas {
    /// Gives a figure with colour variants a sheet of its own, each variant a copy below the one before.
    explicit Atlas(Artwork art);

    /// The place of a picture of the motion.
    Slot Find(const MotionArt& motion, const Picture& picture) const;

    /// The images, motion files and index files.
    Folder ToFolder() const;

    /// The pictures that are kept together, each moved to (0, 0).
    struct Group {
        std::map<Picture, Slot> slots;
        /// The distance from one colour variant to the next.
        int variantStep = 0;
    };

    Artwork artwork;
    std::vector<Picture> textures;
    Group shared;
    std::map<size_t, Group> figures;
    std::map<std::string, int> iconSheets;
};

/// Compiles and checks a folder's sources and lays them out.
Atlas BuildAtlas(const Path& content, const std::string& folder);

}  // namespace kabbit::pack
