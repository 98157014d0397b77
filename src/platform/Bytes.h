/*
 * Converts between text and bytes without copying: both results are views, so the original
 * characters or bytes must outlive them.
 */
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace kabbit {

using Bytes = std::vector<std::byte>;
using ByteSpan = std::span<const std::byte>;

inline ByteSpan AsBytes(std::string_view text) {
    return std::as_bytes(std::span(text));
}

inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace kabbit
