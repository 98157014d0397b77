#include "ext/util/LibSort.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kabbit::Lib {
namespace {

/// The key lists that no running sort is using.
thread_local std::vector<std::vector<SortObject>> sortValue_;

bool DownSort(const SortObject& x, const SortObject& y) {
    return x.value_ != y.value_ ? x.value_ < y.value_ : x.index_ < y.index_;
}

bool UpSort(const SortObject& x, const SortObject& y) {
    return DownSort(y, x);
}

}  // namespace

SortKeys::SortKeys() {
    if (sortValue_.empty()) return;
    keys_ = std::move(sortValue_.back());
    sortValue_.pop_back();
    keys_.clear();
}

SortKeys::~SortKeys() {
    sortValue_.push_back(std::move(keys_));
}

void SortKeys::Add(double judgeValue) {
    const int index = static_cast<int>(keys_.size());
    // A NaN has no place in the order, which would send std::sort out of bounds.
    if (std::isnan(judgeValue)) judgeValue = -std::numeric_limits<double>::infinity();
    keys_.push_back({judgeValue * 1000.0 + index, index});
}

std::span<SortObject> SortKeys::Order(bool upsort) {
    std::sort(keys_.begin(), keys_.end(), upsort ? UpSort : DownSort);
    return keys_;
}

std::vector<std::pair<int, int>>& QuickSortBuffer() {
    thread_local std::vector<std::pair<int, int>> quickSortBuffer_;
    quickSortBuffer_.clear();
    return quickSortBuffer_;
}

}  // namespace kabbit::Lib
