/*
 * Builds a palette from its text source and answers look-ups in it. The constructor takes the
 * lines in order, so a ramp can use only colours defined above it, and turns a
 * std::invalid_argument into a SourceError at the line. Look-ups by text go through the ramps
 * first and then Checked, while Step searches the ramps alone.
 */
#include "pack/art/Palette.h"

#include <cctype>

namespace kabbit::pack {
namespace {

constexpr size_t MAX_COLOURS = 48;

Rgb ParseRgb(const std::string& hex) {
    // Capital digits are refused too. Testing first means that std::stoi below sees nothing but
    // two hex digits.
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdef") != std::string::npos) {
        throw std::invalid_argument(Quoted(hex) + " is not a colour like ff8800");
    }
    const auto channel = [&](size_t at) { return static_cast<uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16)); };
    return {channel(0), channel(2), channel(4)};
}

}  // namespace

Palette::Palette(const Path& file) {
    for (const SourceLine& line : ReadLines(file)) try {
            const std::vector<std::string> words = SplitWords(line.text);
            // Since std::isalnum rejects '.', that character stays free to mean transparent.
            if (words.size() >= 3 && words[0] == "colour" && words[1].size() == 1 && std::isalnum(words[1][0])) {
                if (!colours_.emplace(words[1][0], ParseRgb(words[2])).second) {
                    throw std::invalid_argument("the character is taken");
                }
                // The new colour is already counted here, so the 48th is accepted and the 49th
                // throws.
                if (colours_.size() > MAX_COLOURS) throw std::invalid_argument("the palette is full");
            } else if (words.size() == 3 && words[0] == "ramp") {
                ramps_.emplace_back(words[1], Checked(words[2]));
            } else {
                throw std::invalid_argument("expected 'colour CHARACTER RRGGBB' or 'ramp NAME COLOURS'");
            }
        } catch (const std::invalid_argument& error) {
            throw SourceError(line.where, error.what());
        }
}

const std::string& Palette::Checked(const std::string& colours) const {
    if (colours.empty()) throw std::invalid_argument("a colour is missing");
    for (const char colour : colours) {
        if (colour != '.' && !colours_.contains(colour)) {
            throw std::invalid_argument("unknown colour " + Quoted({&colour, 1}) + " in " + Quoted(colours));
        }
    }
    return colours;
}

std::string Palette::Colours(const std::string& rampOrColours) const {
    for (const auto& [name, colours] : ramps_) {
        if (name == rampOrColours) return colours;
    }
    return Checked(rampOrColours);
}

char Palette::Step(char colour, int direction) const {
    for (const auto& [name, colours] : ramps_) {
        const size_t at = colours.find(colour);
        // At index 0 a step of -1 wraps to the largest size_t and fails the test, so the search
        // goes on in the next ramp.
        if (at != std::string::npos && at + direction < colours.size()) return colours[at + direction];
    }
    return colour;
}

Recolouring Palette::ParseRecolouring(const std::string& text) const {
    Recolouring changes;
    for (const std::string& change : Split(text, ',')) {
        const std::vector<std::string> sides = Split(change, '>');
        if (sides.size() != 2) throw std::invalid_argument(Quoted(change) + " is not like green>red");
        const std::string from = Colours(sides[0]);
        const std::string to = Colours(sides[1]);
        if (to.size() != from.size() && to.size() != 1) {
            throw std::invalid_argument("the sides of " + Quoted(change) + " have different numbers of colours");
        }
        // "ab>cd" gives a>c and b>d, while "ab>c" sends both to c because i % 1 is 0. A later
        // change of the same colour replaces an earlier one.
        for (size_t i = 0; i < from.size(); ++i) changes[from[i]] = to[i % to.size()];
    }
    return changes;
}

}  // namespace kabbit::pack
