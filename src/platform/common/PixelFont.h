#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Renderer.h"

namespace kabbit::platform {

/// One character at the font's own size, trimmed to its ink.
struct Glyph {
    static constexpr int MAX_SIZE = 14;

    int advance = 0;
    /// From the pen at the top of the line.
    int left = 0, top = 0;
    int width = 0, height = 0;
    /// Bit x of row y is set where there is ink.
    std::array<std::uint16_t, MAX_SIZE> rows{};

    bool operator==(const Glyph&) const = default;
};

/// A 12-pixel font for Latin, Japanese and Traditional Chinese, put together from the system's bitmap fonts.
/// Half-width characters advance 6 and the others 12.
class PixelFont : public Typeface {
public:
    static constexpr int SIZE = 12;
    static constexpr const char* SYSTEM_FOLDER = "/usr/share/fonts/X11/misc";

    /// `preferred` is a font file whose characters come first, if there is one. Throws `std::runtime_error` when a font
    /// is missing, naming the package that has it.
    explicit PixelFont(const std::optional<std::string>& preferred = std::nullopt,
                       const std::string& systemFolder = SYSTEM_FOLDER);
    ~PixelFont() override;

    float Measure(std::string_view text, int size) override;
    /// A hollow box when no font has the character. The glyph lives as long as the font.
    const Glyph& GlyphOf(char32_t character);

private:
    class Sources;

    std::unique_ptr<Sources> sources_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace kabbit::platform
