/*
 * Turns characters into small one-bit glyphs with FreeType and caches them by character. A lookup
 * goes from GlyphOf to Sources, which asks its files in the order they were added, and the first
 * glyph found wins. A file maps the character to its own code, opens itself when first needed,
 * then renders and trims. Measuring text uses the same cache, so it too can open a font and throw.
 */
#include "platform/common/PixelFont.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <ft2build.h>
#include <iconv.h>
#include <zlib.h>
#include FT_FREETYPE_H

#include "library/util/Utf8.h"
#include "platform/common/Owned.h"

namespace kabbit::platform {
namespace {

// Rows from the top of the line to the baseline. A bitmap that rises 9 above the baseline starts
// at row 11 - 9 = 2.
constexpr int BASELINE = 11;
constexpr int HALF_WIDTH = PixelFont::SIZE / 2;

// Each gives a font's own code for a character, or 0 when it has none.
using Encoding = char32_t (*)(char32_t);

char32_t AsUnicode(char32_t character) {
    return character;
}

// Maps U+FF61 to U+FF9F onto 0xA1 to 0xDF, the single-byte katakana of JIS X 0201. U+FF71, for
// example, gives 0x10 + 0xA1 = 0xB1.
char32_t AsHalfWidthKana(char32_t character) {
    return character >= U'｡' && character <= U'ﾟ' ? character - U'｡' + 0xA1 : 0;
}

// Goes by way of EUC-JP, whose two-byte form is the JIS code with the high bit of both bytes set.
char32_t AsJis(char32_t character) {
    // Japanese keyboards type the first of each pair, and the standard lists the second.
    if (character == U'～') character = U'〜';
    if (character == U'－') character = U'−';

    static const iconv_t converter = iconv_open("EUC-JP", "WCHAR_T");
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return 0;
    std::array<unsigned char, 4> euc{};
    char* in = reinterpret_cast<char*>(&character);
    char* out = reinterpret_cast<char*>(euc.data());
    std::size_t inLeft = sizeof character;
    std::size_t outLeft = euc.size();
    // The result needs no check: when the character can't be converted nothing is written, and the
    // length test below then yields 0.
    iconv(converter, &in, &inLeft, &out, &outLeft);
    // Length alone isn't enough, because half-width kana also take two bytes in EUC-JP, led by
    // 0x8E. ASCII takes one byte and the supplementary kanji three.
    const bool twoByteSet = euc.size() - outLeft == 2 && euc[0] > 0xA0;
    // Clearing both high bits leaves the JIS code: あ is A4 A2 in EUC-JP, so 0x2422.
    return twoByteSet ? (euc[0] << 8 | euc[1]) & 0x7F7F : 0;
}

/// FreeType reads gzipped fonts too, but inflates them again for nearly every glyph.
std::vector<FT_Byte> ReadInflated(const std::string& path) {
    // gzread passes a file that isn't gzipped through unchanged, so plain and compressed fonts
    // both load here. A file that can't be opened gives no bytes.
    const Owned<gzFile_s, gzclose> file(gzopen(path.c_str(), "rb"));
    std::vector<FT_Byte> data;
    std::array<FT_Byte, 1 << 16> block;
    for (int count = 0; file && (count = gzread(file.get(), block.data(), block.size())) > 0;) {
        data.insert(data.end(), block.begin(), block.begin() + count);
    }
    return data;
}

// Moves the ink to row 0 and bit 0 and adds the removed margins to top and left, so that it still
// lands in the same place. A glyph without ink, such as a space, keeps only its advance.
Glyph Trimmed(Glyph glyph) {
    const auto inked = [](std::uint16_t row) { return row != 0; };
    const auto first = std::find_if(glyph.rows.begin(), glyph.rows.end(), inked);
    if (first == glyph.rows.end()) return {.advance = glyph.advance};
    glyph.top += static_cast<int>(first - glyph.rows.begin());
    // With the first ink in row 3, rows 3 to 13 move to 0 to 10 and the empty ones go to the end.
    std::rotate(glyph.rows.begin(), first, glyph.rows.end());
    glyph.height = static_cast<int>(glyph.rows.rend() - std::find_if(glyph.rows.rbegin(), glyph.rows.rend(), inked));

    unsigned columns = 0;
    for (const unsigned row : glyph.rows) columns |= row;
    // There is ink by now, so columns isn't 0 and the shift stays small. Ink in columns 2 to 6
    // gives 0b1111100: margin 2, bit width 7 and thus width 5.
    const int margin = std::countr_zero(columns);
    for (std::uint16_t& row : glyph.rows) row >>= margin;
    glyph.left += margin;
    glyph.width = static_cast<int>(std::bit_width(columns)) - margin;
    return glyph;
}

// Built already trimmed: bits 0 and 8 are the sides, which makes it 9 wide, and the first and last
// rows are solid.
Glyph HollowBox() {
    Glyph box{.advance = PixelFont::SIZE, .left = 1, .top = 1, .width = 9, .height = 10};
    std::fill_n(box.rows.begin(), box.height, 0b1'0000'0001);
    box.rows[0] = box.rows[box.height - 1] = 0b1'1111'1111;
    return box;
}

/// One font file, opened when a character is first asked of it.
class FontFile {
public:
    FontFile(std::string path, Encoding encoding) : path_(std::move(path)), encoding_(encoding) {}

    // Returns nothing when this font can't supply the character, so that the next one is asked.
    // The encoding comes before the opening, so a font that has no code for the character isn't
    // loaded for it.
    std::optional<Glyph> Render(FT_Library library, char32_t character) {
        const char32_t code = encoding_(character);
        if (code == 0) return std::nullopt;
        if (!face_) Open(library);
        const FT_UInt index = FT_Get_Char_Index(face_.get(), code);
        if (index == 0 || FT_Load_Glyph(face_.get(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
            return std::nullopt;
        }
        const FT_GlyphSlotRec& slot = *face_->glyph;
        // The loop below reads one bit a pixel and would misread any other format.
        if (slot.bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return std::nullopt;

        // FreeType counts advances in 64ths of a pixel. Up to 8 whole pixels count as half width
        // and become 6; from 9 on they become 12.
        Glyph glyph{.advance = slot.advance.x / 64 > HALF_WIDTH + 2 ? PixelFont::SIZE : HALF_WIDTH,
                    .left = slot.bitmap_left,
                    .top = BASELINE - slot.bitmap_top};
        for (int y = 0; y < std::min<int>(slot.bitmap.rows, Glyph::MAX_SIZE); ++y) {
            const unsigned char* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
            for (int x = 0; x < std::min<int>(slot.bitmap.width, Glyph::MAX_SIZE); ++x) {
                // FreeType puts the leftmost pixel in the highest bit and Glyph in the lowest: x =
                // 10 tests 0x20 of byte 1 and sets bit 10.
                if (row[x / 8] & (0x80 >> x % 8)) glyph.rows[y] |= 1 << x;
            }
        }
        return Trimmed(glyph);
    }

private:
    void Open(FT_Library library) {
        data_ = ReadInflated(path_);
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library, data_.data(), static_cast<FT_Long>(data_.size()), 0, &face) != 0) {
            throw std::runtime_error("cannot read the font " + path_);
        }
        face_.reset(face);
        // FreeType selects only a Unicode charmap by itself. A font with just its own encoding
        // would otherwise find no characters.
        if (!face->charmap && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
        // Bitmap fonts come in fixed sizes, so when 12 isn't among them the first one is taken.
        if (FT_Set_Pixel_Sizes(face, 0, PixelFont::SIZE) != 0) FT_Select_Size(face, 0);
    }

    std::string path_;
    Encoding encoding_;
    // The face reads these bytes in place, so they must outlive it. Standing before face_, they
    // are freed after it.
    std::vector<FT_Byte> data_;
    Owned<FT_FaceRec, FT_Done_Face> face_;
};

std::string FindSystemFont(const std::string& folder, const std::string& name, const std::string& package) {
    const std::string path = folder + "/" + name + ".pcf";
    for (const char* suffix : {"", ".gz"}) {
        if (std::filesystem::exists(path + suffix)) return path + suffix;
    }
    throw std::runtime_error("the font " + name + " is missing from " + folder + "; install " + package);
}

}  // namespace

/// The font files, in the order in which they are asked.
class PixelFont::Sources {
public:
    Sources() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start the font library");
        library_.reset(library);
    }

    void Add(std::string path, Encoding encoding) { files_.emplace_back(std::move(path), encoding); }

    Glyph Render(char32_t character) {
        if (character == U'\t') return {.advance = HALF_WIDTH};
        if (character < U' ') return {};
        for (FontFile& file : files_) {
            if (const auto glyph = file.Render(library_.get(), character)) return *glyph;
        }
        return HollowBox();
    }

private:
    // Stands before files_ so that it is destroyed last: FT_Done_FreeType also frees faces still
    // open, which the files would then free again.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    std::vector<FontFile> files_;
};

PixelFont::PixelFont(const std::optional<std::string>& preferred, const std::string& systemFolder)
    : sources_(std::make_unique<Sources>()) {
    if (preferred) sources_->Add(*preferred, AsUnicode);
    sources_->Add(FindSystemFont(systemFolder, "mplus_f12r", "xfonts-mplus"), AsUnicode);
    sources_->Add(FindSystemFont(systemFolder, "mplus_f12r-jisx0201", "xfonts-mplus"), AsHalfWidthKana);
    // Asked before the last font, so a character that both have is drawn from this one.
    sources_->Add(FindSystemFont(systemFolder, "mplus_j12r", "xfonts-mplus"), AsJis);
    sources_->Add(FindSystemFont(systemFolder, "wenquanyi_9pt", "xfonts-wqy"), AsUnicode);
}

PixelFont::~PixelFont() = default;

// Gives the widest line, not the last: two half-width letters, a newline and a third measure 12 at
// size 12 and 24 at size 24.
float PixelFont::Measure(std::string_view text, int size) {
    int widest = 0;
    int line = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = Utf8::Next(text, offset);
        line = character == U'\n' ? 0 : line + GlyphOf(character).advance;
        widest = std::max(widest, line);
    }
    return static_cast<float>(widest) * size / SIZE;
}

// References stay valid as the map grows, since an unordered_map doesn't move its elements. The
// hollow box is cached as well, so a missing character is searched for once.
const Glyph& PixelFont::GlyphOf(char32_t character) {
    auto known = glyphs_.find(character);
    if (known == glyphs_.end()) known = glyphs_.emplace(character, sources_->Render(character)).first;
    return known->second;
}

}  // namespace kabbit::platform
