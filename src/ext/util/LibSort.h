#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace kabbit::Lib {

struct SortObject {
    double value_;
    int index_;
};

/// The keys of one running `Sort`. They are borrowed from a per-thread pool, so sorting allocates nothing once the pool
/// is warm, and a judge may itself sort.
class SortKeys {
public:
    SortKeys();
    ~SortKeys();
    SortKeys(const SortKeys&) = delete;
    SortKeys& operator=(const SortKeys&) = delete;

    void Add(double judgeValue);
    /// Entry i of the result names the item that belongs at position i.
    std::span<SortObject> Order(bool upsort);

private:
    std::vector<SortObject> keys_;
};

/// Sorts the first `length` items (all when negative) by `judge(item)`: descending when `upsort`, else ascending.
///
/// The key is judge x 1000 + position. So ties keep their order when ascending and reverse it when descending, and
/// values only thousandths apart go by position; the menus' orders rely on both.
template <class List, class SortJudge>
List& Sort(bool upsort, List& list, SortJudge&& judge, int length = -1) {
    if (length < 0 || length > static_cast<int>(list.size())) length = static_cast<int>(list.size());
    SortKeys keys;
    for (int i = 0; i < length; ++i) keys.Add(static_cast<double>(judge(list[i])));

    const std::span<SortObject> order = keys.Order(upsort);
    for (int start = 0; start < length; ++start) {
        int at = start;
        while (order[at].index_ != start) {
            const int from = std::exchange(order[at].index_, at);
            std::swap(list[at], list[from]);
            at = from;
        }
        order[at].index_ = at;
    }
    return list;
}

/// An exchange sort by the judge's value alone, in the same sense as `Sort`.
template <class List, class SortJudge>
List& SortAry(bool upsort, List& list, SortJudge&& judge, int length = -1) {
    if (length < 0 || length > static_cast<int>(list.size())) length = static_cast<int>(list.size());
    for (int p = 0; p < length - 1; ++p) {
        for (int later = length - 1; later > p; --later) {
            const auto here = judge(list[p]);
            const auto there = judge(list[later]);
            if (upsort ? there > here : there < here) std::swap(list[p], list[later]);
        }
    }
    return list;
}

/// The per-thread stack of index ranges that `QuickSort` has still to sort, emptied.
std::vector<std::pair<int, int>>& QuickSortBuffer();

/// Sorts the first `size` keys ascending, moving the items of `list` along with them. Not stable.
template <class List>
void QuickSort(std::span<std::int64_t> buf, int size, List& list) {
    std::vector<std::pair<int, int>>& pending = QuickSortBuffer();
    pending.emplace_back(0, size - 1);
    while (!pending.empty()) {
        const auto [low, high] = pending.back();
        pending.pop_back();

        int differing = low + 1;
        while (differing <= high && buf[differing] == buf[low]) ++differing;
        if (differing > high) continue;
        const std::int64_t pivot = buf[low] > buf[differing] ? buf[low] : buf[differing];

        int left = low;
        int right = high;
        while (left <= right) {
            while (left <= high && buf[left] < pivot) ++left;
            while (right >= low && buf[right] >= pivot) --right;
            if (left > right) break;
            std::swap(buf[left], buf[right]);
            std::swap(list[left++], list[right--]);
        }
        pending.emplace_back(left, high);
        pending.emplace_back(low, left - 1);
    }
}

}  // namespace kabbit::Lib
