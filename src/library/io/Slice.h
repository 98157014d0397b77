#pragma once

#include <span>
#include <stdexcept>

namespace kabbit::library::io {

/// A subspan that throws std::out_of_range instead of reaching outside.
template <class T>
std::span<T> Slice(std::span<T> whole, int offset, int length) {
    if (offset < 0 || length < 0 || length > std::ssize(whole) - offset) throw std::out_of_range("slice out of range");
    return whole.subspan(offset, length);
}

}  // namespace kabbit::library::io
