/*
 * Packs glyphs into equal cells of one alpha texture and remembers each by its address. Cells fill
 * in order, so the number of known spots is also the next free cell.
 */
#include "platform/common/GlyphAtlas.h"

#include <vector>

#include <GLES2/gl2.h>

#include "platform/common/GlShader.h"

namespace kabbit::platform {

GlyphAtlas::GlyphAtlas()
    : texture_(CreateGlTexture(GL_ALPHA, SIZE, SIZE, std::vector<GLubyte>(SIZE * SIZE).data(), GL_LINEAR)) {}

const GlyphAtlas::Spot* GlyphAtlas::Place(const Glyph& glyph) {
    if (const auto known = spots_.find(&glyph); known != spots_.end()) return &known->second;
    const int cell = static_cast<int>(spots_.size());
    if (cell == COLUMNS * COLUMNS) return nullptr;

    std::array<GLubyte, CELL * CELL> alpha{};
    for (int y = 0; y < glyph.height; ++y) {
        // The lowest bit of a row is its leftmost pixel. The added ones leave the border blank, so
        // linear filtering picks up nothing from neighbouring cells.
        for (int x = 0; x < glyph.width; ++x) alpha[(y + 1) * CELL + x + 1] = glyph.rows[y] >> x & 1 ? 255 : 0;
    }
    const int left = cell % COLUMNS * CELL;
    const int top = cell / COLUMNS * CELL;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, CELL, CELL, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
    return &spots_.emplace(&glyph, Spot{left + 1, top + 1}).first->second;
}

}  // namespace kabbit::platform
