/*
 * Walks through content/translations.txt one UTF-8 character at a time and fails for those that
 * PixelFont can draw only as its missing glyph.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "library/util/Utf8.h"
#include "platform/common/PixelFont.h"
#include "support/SourceTree.h"

namespace kabbit {
namespace {

TEST(FontCoverage, EveryCharacterOfTheTranslationsHasAGlyph) {
    platform::PixelFont font;
    // U+10FFFF is a noncharacter, so looking it up yields the substitute glyph to compare with.
    const platform::Glyph& missing = font.GlyphOf(U'\U0010FFFF');
    std::ifstream file(SourceTree() / "content/translations.txt");
    ASSERT_TRUE(file);
    for (std::string line; std::getline(file, line);) {
        for (std::size_t offset = 0; offset < line.size();) {
            const std::size_t start = offset;
            // Next moves offset past the character, which advances the loop and marks the end of
            // the bytes quoted below.
            const bool found = font.GlyphOf(Utf8::Next(line, offset)) != missing;
            EXPECT_TRUE(found) << "no font has " << line.substr(start, offset - start) << " in: " << line;
        }
    }
}

}  // namespace
}  // namespace kabbit
