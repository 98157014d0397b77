#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "pack/Source.h"

namespace kabbit::pack {

using Rgb = std::array<uint8_t, 3>;
using Recolouring = std::map<char, char>;

/// The game's colours, one character each, and the named ramps that order them from dark to light.
/// Look-ups throw std::invalid_argument for what the palette does not have.
class Palette {
public:
    static constexpr char OUTLINE = 'k';

    Palette() = default;
    explicit Palette(const Path& file);

    Rgb RgbOf(char colour) const { return colours_.at(colour); }

    /// The text itself, once it is known to hold only colours and '.'.
    const std::string& Checked(const std::string& colours) const;

    /// The colours of the ramp with this name, or else the colours that the text spells.
    std::string Colours(const std::string& rampOrColours) const;

    /// One step lighter (+1) or darker (-1) on the first ramp that allows it; the same colour when none does.
    char Step(char colour, int direction) const;

    /// Reads "green>red,ab>cd": colours are replaced by position, all at once.
    Recolouring ParseRecolouring(const std::string& text) const;

private:
    std::map<char, Rgb> colours_;
    std::vector<std::pair<std::string, std::string>> ramps_;
};

}  // namespace kabbit::pack
