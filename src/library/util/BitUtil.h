/*
 * Tests, sets and clears mask bits, and packs pairs of integers into the type twice as wide. Split
 * returns the signed halves that the signed Join overloads take.
 */
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <type_traits>

#include "Fwd.h"

/// Bit masks, and joining and splitting of half-words (high half first).
namespace kabbit::BitUtil {

// True when at least one bit of the mask is set, so Check(4, 6) holds. T comes from `v` alone,
// which lets a short take a plain int literal as its mask.
template <std::integral T>
constexpr bool Check(T v, std::type_identity_t<T> bit) {
    return (v & bit) != 0;
}

template <std::integral T>
constexpr T On(T v, std::type_identity_t<T> bit) {
    return static_cast<T>(v | bit);
}

template <std::integral T>
constexpr T Off(T v, std::type_identity_t<T> bit) {
    return static_cast<T>(v & ~bit);
}

// The top bit becomes the sign: 0xFF and 0xFE give -2.
constexpr std::int16_t Join(std::uint8_t high, std::uint8_t low) {
    return static_cast<std::int16_t>(high << 8 | low);
}

constexpr std::int16_t Join(std::int8_t high, std::int8_t low) {
    return Join(static_cast<std::uint8_t>(high), static_cast<std::uint8_t>(low));
}

constexpr std::int32_t Join(std::int16_t high, std::int16_t low) {
    // The unsigned cast stops a negative low half from overwriting the high one: 1 and -1 give
    // 0x1FFFF, not -1.
    return high << 16 | static_cast<std::uint16_t>(low);
}

constexpr std::int64_t Join(std::int32_t high, std::int32_t low) {
    return std::int64_t{high} << 32 | static_cast<std::uint32_t>(low);
}

constexpr std::array<std::int8_t, 2> Split(std::int16_t value) {
    return {static_cast<std::int8_t>(value >> 8), static_cast<std::int8_t>(value)};
}

constexpr std::array<std::int16_t, 2> Split(std::int32_t value) {
    return {static_cast<std::int16_t>(value >> 16), static_cast<std::int16_t>(value)};
}

constexpr std::array<std::int32_t, 2> Split(std::int64_t value) {
    return {static_cast<std::int32_t>(value >> 32), static_cast<std::int32_t>(value)};
}

/// No packing is defined: every list encodes as 0.
constexpr int EncodeInt(std::span<const int> /*values*/) {
    return 0;
}

}  // namespace kabbit::BitUtil
