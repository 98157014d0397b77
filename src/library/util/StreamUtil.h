#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "library/io/InputStream.h"
#include "library/io/OutputStream.h"

/// The big-endian encoding of every file and record. Reads throw IOError when the stream ends early or holds an
/// impossible length.
namespace kabbit::StreamUtil {

/// The length that stands for an absent string, block or array.
inline constexpr int NONE = -1;

/// The low `size` bytes of `bits`, most significant first.
void WriteBits(OutputStream& os, std::uint64_t bits, int size);
std::uint64_t ReadBits(InputStream& is, int size);

/// Any bool, integer or floating-point number, in its own width. A bool reads as true only from the byte 1.
template <class T>
void WriteNumber(OutputStream& os, T value) {
    if constexpr (std::is_same_v<T, float>) {
        WriteBits(os, std::bit_cast<std::uint32_t>(value), sizeof(T));
    } else if constexpr (std::is_same_v<T, double>) {
        WriteBits(os, std::bit_cast<std::uint64_t>(value), sizeof(T));
    } else {
        WriteBits(os, static_cast<std::uint64_t>(value), sizeof(T));
    }
}

template <class T>
T ReadNumber(InputStream& is) {
    const std::uint64_t bits = ReadBits(is, sizeof(T));
    if constexpr (std::is_same_v<T, bool>) {
        return bits == 1;
    } else if constexpr (std::is_same_v<T, float>) {
        return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    } else if constexpr (std::is_same_v<T, double>) {
        return std::bit_cast<double>(bits);
    } else {
        return static_cast<T>(bits);
    }
}

// clang-format off
inline void WriteByte(OutputStream& os, int value) { WriteNumber(os, static_cast<std::int8_t>(value)); }
inline void WriteShort(OutputStream& os, int value) { WriteNumber(os, static_cast<std::int16_t>(value)); }
inline void WriteInt(OutputStream& os, std::int32_t value) { WriteNumber(os, value); }
inline void WriteLong(OutputStream& os, std::int64_t value) { WriteNumber(os, value); }
inline void WriteBoolean(OutputStream& os, bool value) { WriteNumber(os, value); }
inline void WriteFloat(OutputStream& os, float value) { WriteNumber(os, value); }
inline void WriteDouble(OutputStream& os, double value) { WriteNumber(os, value); }

inline std::int8_t ReadByte(InputStream& is) { return ReadNumber<std::int8_t>(is); }
inline std::uint8_t ReadUnsignedByte(InputStream& is) { return ReadNumber<std::uint8_t>(is); }
inline std::int16_t ReadShort(InputStream& is) { return ReadNumber<std::int16_t>(is); }
inline std::uint16_t ReadUnsignedShort(InputStream& is) { return ReadNumber<std::uint16_t>(is); }
inline std::int32_t ReadInt(InputStream& is) { return ReadNumber<std::int32_t>(is); }
inline std::uint32_t ReadUnsignedInt(InputStream& is) { return ReadNumber<std::uint32_t>(is); }
inline std::int64_t ReadLong(InputStream& is) { return ReadNumber<std::int64_t>(is); }
inline std::uint64_t ReadUnsignedLong(InputStream& is) { return ReadNumber<std::uint64_t>(is); }
inline bool ReadBoolean(InputStream& is) { return ReadNumber<bool>(is); }
inline float ReadFloat(InputStream& is) { return ReadNumber<float>(is); }
inline double ReadDouble(InputStream& is) { return ReadNumber<double>(is); }
// clang-format on

/// An int32 byte length, then UTF-8.
void WriteString(OutputStream& os, std::optional<std::string_view> text);
std::optional<std::string> ReadString(InputStream& is);

/// The bytes alone.
void Write(OutputStream& os, ByteSpan data);

/// With `size`, an int32 length goes first and the data may be absent.
void Write(OutputStream& os, std::optional<ByteSpan> data, bool size);

/// Exactly `size` bytes; none for -1.
std::optional<Bytes> Read(InputStream& is, int size);

/// With `size`, a block that starts with its int32 length; otherwise everything up to the end.
std::optional<Bytes> Read(InputStream& is, bool size);

/// Everything up to the end.
Bytes Read(InputStream& is);

/// Fills the first `size` bytes of `buf` and returns `buf`; none for -1.
std::optional<std::span<std::byte>> Read(InputStream& is, std::span<std::byte> buf, int size);

/// An array's element count in 1, 2, 4 or 8 bytes. Reading checks it against the bytes left, so that a damaged count
/// never becomes a huge allocation.
void WriteCount(OutputStream& os, std::int64_t count, int arrayLengthBytes);
std::int64_t ReadCount(InputStream& is, int arrayLengthBytes);

/// Writes a count, then the elements: numbers, strings or further vectors. A string or vector that may be absent is a
/// std::optional, at any depth.
template <class Array>
void WriteArray(OutputStream& os, const Array& array, int arrayLengthBytes);

/// Reads a vector; none when none was stored or the stream is at its end.
template <class Array>
std::optional<Array> ReadArray(InputStream& is, int arrayLengthBytes);

namespace detail {

template <class T>
inline constexpr bool IS_OPTIONAL = false;
template <class T>
inline constexpr bool IS_OPTIONAL<std::optional<T>> = true;

template <class T>
inline constexpr bool IS_NUMBER = std::is_arithmetic_v<T> || std::is_same_v<T, std::byte>;

template <class T>
void WriteElement(OutputStream& os, const T& element, int arrayLengthBytes) {
    if constexpr (IS_NUMBER<T>) {
        WriteNumber(os, element);
    } else if constexpr (std::is_convertible_v<T, std::optional<std::string_view>>) {
        WriteString(os, element);
    } else {
        WriteArray(os, element, arrayLengthBytes);
    }
}

template <class T>
std::optional<T> ReadOptional(InputStream& is, int arrayLengthBytes) {
    if constexpr (std::is_same_v<T, std::string>) {
        return ReadString(is);
    } else {
        return ReadArray<T>(is, arrayLengthBytes);
    }
}

template <class T>
T ReadElement(InputStream& is, int arrayLengthBytes) {
    if constexpr (IS_NUMBER<T>) {
        return ReadNumber<T>(is);
    } else if constexpr (IS_OPTIONAL<T>) {
        return ReadOptional<typename T::value_type>(is, arrayLengthBytes);
    } else {
        return ReadOptional<T>(is, arrayLengthBytes).value_or(T());
    }
}

}  // namespace detail

template <class Array>
void WriteArray(OutputStream& os, const Array& array, int arrayLengthBytes) {
    if constexpr (detail::IS_OPTIONAL<Array>) {
        array ? WriteArray(os, *array, arrayLengthBytes) : WriteCount(os, NONE, arrayLengthBytes);
    } else {
        WriteCount(os, std::ssize(array), arrayLengthBytes);
        for (const auto& element : array) detail::WriteElement(os, element, arrayLengthBytes);
    }
}

template <class Array>
std::optional<Array> ReadArray(InputStream& is, int arrayLengthBytes) {
    if (is.Available() <= 0) return std::nullopt;
    const std::int64_t count = ReadCount(is, arrayLengthBytes);
    if (count == NONE) return std::nullopt;
    Array array;
    for (std::int64_t i = 0; i < count; ++i) {
        array.push_back(detail::ReadElement<typename Array::value_type>(is, arrayLengthBytes));
    }
    return array;
}

/// Reads into `array`, which keeps its length: extra stored elements are dropped and missing ones keep their values.
/// At the end of the stream nothing changes, which is how older saves load. False when none was stored.
template <class Array>
bool ReadArray(InputStream& is, Array& array, int arrayLengthBytes) {
    if (is.Available() <= 0) return true;
    auto stored = ReadArray<std::vector<typename Array::value_type>>(is, arrayLengthBytes);
    if (!stored) return false;
    std::copy_n(stored->begin(), std::min(stored->size(), array.size()), array.begin());
    return true;
}

}  // namespace kabbit::StreamUtil
