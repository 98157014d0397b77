/*
 * Parses and prints numbers with std::from_chars and std::to_chars, so the locale never changes
 * the decimal point. Parsing trims the text, drops a plus sign and accepts the rest only if it is
 * consumed to its last character. Floating-point output goes through one helper, which the public
 * functions call with or without a number of decimals.
 */
#include "library/util/NumberText.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "library/util/StringUtil.h"

namespace kabbit::library::util {
namespace {

/// Without an exponent; `decimals` is optional.
template <class T>
std::string FixedText(T value, auto... decimals) {
    std::array<char, 400> buffer;  // The longest double takes 327 characters.
    const auto result = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, decimals...);
    // The largest double has 309 digits before the point, so the buffer still leaves room for 90
    // decimals.
    if (result.ec != std::errc()) throw std::length_error("too many decimals");
    return {buffer.begin(), result.ptr};
}

}  // namespace

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    text = StringUtil::Trim(text);
    // from_chars takes no plus sign. "+5" becomes "5", while "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    T value{};
    const auto result = std::from_chars(text.data(), end, value);
    // "12a" stops before the end, and "300" is out of range for an 8-bit type. Both give nothing,
    // as does empty text.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

// The template body is visible only here, so a type without a line in this list fails to link.
template std::optional<std::int8_t> TryParseNumber(std::string_view);
template std::optional<std::uint8_t> TryParseNumber(std::string_view);
template std::optional<std::int16_t> TryParseNumber(std::string_view);
template std::optional<std::uint16_t> TryParseNumber(std::string_view);
template std::optional<std::int32_t> TryParseNumber(std::string_view);
template std::optional<std::uint32_t> TryParseNumber(std::string_view);
template std::optional<std::int64_t> TryParseNumber(std::string_view);
template std::optional<std::uint64_t> TryParseNumber(std::string_view);
template std::optional<float> TryParseNumber(std::string_view);
template std::optional<double> TryParseNumber(std::string_view);

void ThrowNotANumber(std::string_view text) {
    throw std::invalid_argument("not a number, or out of range: \"" + std::string(text) + '"');
}

std::string ToText(float value) {
    return FixedText(value);
}

std::string ToText(double value) {
    return FixedText(value);
}

std::string ToFixedText(double value, int decimals) {
    return FixedText(value, decimals);
}

}  // namespace kabbit::library::util
