#pragma once

#include "pack/art/Artwork.h"

namespace kabbit::pack {

struct PreviewOptions {
    /// Shell patterns for the names of motions, images or source files; everything when there are none.
    std::vector<std::string> only;
    int scale = 4;
    /// Shows only frame 0 of each motion: a line-up of the folder.
    bool firstFrames = false;
};

/// Contact sheets of an artwork, as PNG files: each motion's distinct frames with origin, hit markers and durations.
std::vector<std::string> RenderPreview(const Artwork& artwork, const PreviewOptions& options);

}  // namespace kabbit::pack
