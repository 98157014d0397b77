#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "Fwd.h"

namespace kabbit::library::util {

/// Reads a whole decimal text, with an optional sign and surrounding white space. Empty when the text is no number or
/// is out of range. Available for the 8- to 64-bit integers, float and double.
template <class T>
std::optional<T> TryParseNumber(std::string_view text);

[[noreturn]] void ThrowNotANumber(std::string_view text);

/// As TryParseNumber, but throws std::invalid_argument.
template <class T>
T ParseNumber(std::string_view text) {
    if (const auto value = TryParseNumber<T>(text)) return *value;
    ThrowNotANumber(text);
}

/// The shortest text that reads back as the same value, without an exponent: "2", "0.1", "100000".
std::string ToText(float value);
std::string ToText(double value);

template <std::integral Int>
std::string ToText(Int value) {
    return std::to_string(value);
}

/// With exactly that many decimals, rounded to nearest: "12.50".
std::string ToFixedText(double value, int decimals);

}  // namespace kabbit::library::util
