#pragma once

#include <unordered_map>

#include "platform/common/PixelFont.h"

namespace kabbit::platform {

/// One texture with the glyphs drawn so far, each in a cell with a blank border.
class GlyphAtlas {
public:
    static constexpr int SIZE = 1024;

    /// The top-left corner of a glyph's ink, in atlas pixels.
    struct Spot {
        int x, y;
    };

    GlyphAtlas();

    unsigned GlTexture() const { return texture_; }
    /// Adds the glyph if it is new. Null when there is no room for it.
    const Spot* Place(const Glyph& glyph);
    /// Frees every cell, so whatever refers to them must have been drawn.
    void Clear() { spots_.clear(); }

private:
    static constexpr int CELL = Glyph::MAX_SIZE + 2;
    static constexpr int COLUMNS = SIZE / CELL;

    unsigned texture_;
    std::unordered_map<const Glyph*, Spot> spots_;
};

}  // namespace kabbit::platform
