#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "ext/util/LibStream.h"

/// Records carry no checksum, so a damaged number shows only by being impossible. These keep such numbers from reaching
/// the arithmetic and the table look-ups of the game.
namespace kabbit::Lib {

/// Far above any level, day, difficulty or stock that play reaches, and low enough to be multiplied.
inline constexpr int MAX_STORED_LEVEL = 9999;
inline constexpr int MAX_STORED_COUNT = 1'000'000'000;
/// Some 35,000 years, for times and durations of either sign.
inline constexpr std::int64_t MAX_STORED_MILLIS = std::int64_t{1} << 50;

/// Throws `RecordFormatError` unless `value` is from `low` to `high`. NaN never is.
template <class T>
void RequireWithin(T value, std::type_identity_t<T> low, std::type_identity_t<T> high, const char* what) {
    if (!(value >= low && value <= high)) throw RecordFormatError(std::string(what) + " is out of range");
}

/// `ReadWrite` for a number that has to be read within these bounds.
template <class T>
void ReadWriteWithin(RecordStream stream, T& value, std::type_identity_t<T> low, std::type_identity_t<T> high,
                     const char* what) {
    T stored = value;
    ReadWrite(stream, stored);
    if (stream.IsWriting()) return;
    RequireWithin(stored, low, high, what);
    value = stored;
}

inline void ReadWriteLevel(RecordStream stream, int& level) {
    ReadWriteWithin(stream, level, 0, MAX_STORED_LEVEL, "a level");
}

inline void ReadWriteMillis(RecordStream stream, std::int64_t& millis) {
    ReadWriteWithin(stream, millis, -MAX_STORED_MILLIS, MAX_STORED_MILLIS, "a time");
}

}  // namespace kabbit::Lib
