/*
 * Decodes, counts, cuts and encodes UTF-8. Next is the single decoder: Length and Offset step with
 * it, Substring cuts where Offset points, and Characters peels off substrings of one character.
 * They therefore agree on where a character ends, malformed bytes included.
 */
#include "library/util/Utf8.h"

#include <bit>

namespace kabbit::Utf8 {
namespace {

constexpr int CONTINUATION_BITS = 6;
constexpr unsigned CONTINUATION_MASK = 0x3F;
constexpr unsigned CONTINUATION_MARK = 0x80;

}  // namespace

// The leading one bits of the first byte give the length: 0xE3 is 11100011, so three bytes. On
// malformed or cut-off input only that first byte is consumed, and decoding resumes at the byte
// after it.
char32_t Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() - offset < static_cast<std::size_t>(length - 1)) return REPLACEMENT;

    char32_t character = lead & (0x7F >> length);
    for (const unsigned char next : text.substr(offset, length - 1)) {
        if ((next & ~CONTINUATION_MASK) != CONTINUATION_MARK) return REPLACEMENT;
        character = character << CONTINUATION_BITS | (next & CONTINUATION_MASK);
    }
    offset += length - 1;
    return character;
}

int Length(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
    return length;
}

std::size_t Offset(std::string_view text, int index) {
    std::size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index) Next(text, offset);
    return offset;
}

std::string_view Substring(std::string_view text, int start, int count) {
    text.remove_prefix(Offset(text, start));
    return text.substr(0, Offset(text, count));
}

std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    // Each view holds at least one byte, so the loop ends. The views point into the caller's text
    // and must not outlive it.
    for (; !text.empty(); text.remove_prefix(characters.back().size())) characters.push_back(Substring(text, 0, 1));
    return characters;
}

void Append(std::string& text, char32_t character) {
    if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) character = REPLACEMENT;
    const int continuations = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast to char keeps the low byte: for two continuations 0xFF80 >> 2 is 0x3FE0, giving
    // 0xE0. U+3042 thus becomes E3 81 82.
    const unsigned leadMark = continuations == 0 ? 0 : 0xFF80 >> continuations;
    text += static_cast<char>(leadMark | character >> (CONTINUATION_BITS * continuations));
    for (int i = continuations - 1; i >= 0; --i) {
        text += static_cast<char>(CONTINUATION_MARK | (character >> (CONTINUATION_BITS * i) & CONTINUATION_MASK));
    }
}

}  // namespace kabbit::Utf8
