#pragma once

#include <cstdio>

#include "pack/art/Artwork.h"

namespace kabbit::pack {

/// Adds a labelled box for every motion that the sources lack, and prints how many.
void FillMissingArt(Artwork& artwork);

/// Reports a name that no picture has yet and stands in for its numbers.
template <class Numbers>
Numbers Undrawn(const Location& where, const std::string& reason) {
    std::printf("filled: %s\n", SourceError(where, reason).what());
    return {};
}

}  // namespace kabbit::pack
