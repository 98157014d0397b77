#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "Fwd.h"

/// Counting and cutting UTF-8 text by character. A malformed byte counts as one character.
namespace kabbit::Utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Decodes the character at byte `offset`, which must lie inside the text, and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);

int Length(std::string_view text);

/// The byte offset of character `index`, limited to the text.
std::size_t Offset(std::string_view text, int index);

/// Up to `count` characters from character `start`.
std::string_view Substring(std::string_view text, int start, int count = std::numeric_limits<int>::max());

/// One view per character.
std::vector<std::string_view> Characters(std::string_view text);

void Append(std::string& text, char32_t character);

}  // namespace kabbit::Utf8
