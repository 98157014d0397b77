#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "Fwd.h"

namespace kabbit::library::util {

/// Truncates toward zero. NaN gives 0, and values out of range give the nearest limit.
template <std::signed_integral Int = int>
constexpr Int ToInt(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value > static_cast<double>(Limits::min())) return static_cast<Int>(value);
    return value < 0 ? Limits::min() : 0;
}

constexpr std::int64_t ToLong(double value) {
    return ToInt<std::int64_t>(value);
}

/// Two's-complement arithmetic, for the places where an overflow is meant to wrap.
template <std::signed_integral Int>
constexpr Int WrapAdd(Int a, std::type_identity_t<Int> b) {
    return static_cast<Int>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

template <std::signed_integral Int>
constexpr Int WrapSub(Int a, std::type_identity_t<Int> b) {
    return static_cast<Int>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

template <std::signed_integral Int>
constexpr Int WrapMul(Int a, std::type_identity_t<Int> b) {
    return static_cast<Int>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

}  // namespace kabbit::library::util
