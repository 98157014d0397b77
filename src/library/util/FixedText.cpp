/*
 * Writes a double with a fixed number of decimals, or through ToText when that does not fit the
 * buffer.
 */
#include <array>
#include <charconv>

#include "library/util/NumberText.h"

namespace kabbit::library::util {

std::string ToFixedText(double value, int decimals) {
    // The largest double has 309 digits.
    std::array<char, 400> text{};
    // A sign, 309 digits and the point leave 89 places for decimals.
    const auto result = std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? std::string(text.begin(), result.ptr) : ToText(value);
}

}  // namespace kabbit::library::util
