#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "Fwd.h"
#include "platform/Bytes.h"

/// Numbers to bytes and back. `endian` asks for big-endian bytes, as in our files; otherwise they are little-endian.
/// A byte array that is too short throws std::out_of_range.
namespace kabbit::EncodeUtil {

static_assert(std::endian::native == std::endian::little);

/// The first `length` bytes, reversed. When that is all of `data`, `data` itself is reversed too.
inline Bytes ConvertEndian(Bytes& data, std::size_t length) {
    if (length > data.size()) throw std::out_of_range("too few bytes");
    Bytes reversed(data.rend() - static_cast<std::ptrdiff_t>(length), data.rend());
    if (length == data.size()) data = reversed;
    return reversed;
}

/// Writes the value to the start of `buffer`.
template <class T>
Bytes& ToByteAry(T value, Bytes& buffer, bool endian) {
    if (buffer.size() < sizeof(T)) throw std::out_of_range("too few bytes");
    std::memcpy(buffer.data(), &value, sizeof(T));
    if (endian) std::reverse(buffer.begin(), buffer.begin() + sizeof(T));
    return buffer;
}

template <class T>
Bytes ToByteAry(T value, bool endian) {
    Bytes bytes(sizeof(T));
    ToByteAry(value, bytes, endian);
    return bytes;
}

template <class T>
T FromByteAry(ByteSpan data, bool endian) {
    if (data.size() < sizeof(T)) throw std::out_of_range("too few bytes");
    std::array<std::byte, sizeof(T)> bytes;
    std::copy_n(data.begin(), sizeof(T), bytes.begin());
    if (endian) std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<T>(bytes);
}

// Each takes (value, endian) or (value, buffer, endian); unsigned values give the same bytes as signed ones.
// clang-format off
decltype(auto) DoubleToByteAry(double value, auto&&... rest) { return ToByteAry(value, rest...); }
decltype(auto) FloatToByteAry(float value, auto&&... rest) { return ToByteAry(value, rest...); }
decltype(auto) LongToByteAry(std::int64_t value, auto&&... rest) { return ToByteAry(value, rest...); }
decltype(auto) IntToByteAry(std::int32_t value, auto&&... rest) { return ToByteAry(value, rest...); }
decltype(auto) ShortToByteAry(std::int16_t value, auto&&... rest) { return ToByteAry(value, rest...); }
// clang-format on

inline constexpr auto ByteAryToDouble = FromByteAry<double>;
inline constexpr auto ByteAryToFloat = FromByteAry<float>;
inline constexpr auto ByteAryToLong = FromByteAry<std::int64_t>;
inline constexpr auto ByteAryToULong = FromByteAry<std::uint64_t>;
inline constexpr auto ByteAryToInt = FromByteAry<std::int32_t>;
inline constexpr auto ByteAryToUInt = FromByteAry<std::uint32_t>;
inline constexpr auto ByteAryToShort = FromByteAry<std::int16_t>;
inline constexpr auto ByteAryToUShort = FromByteAry<std::uint16_t>;

}  // namespace kabbit::EncodeUtil
