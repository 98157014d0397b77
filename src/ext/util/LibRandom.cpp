/*
 * Supplies random numbers, chances, shuffles and scattered values, all drawn from one generator
 * behind a mutex. Since every draw advances the same state, results repeat after `SeedRandom` only
 * if the same calls follow in the same order; adding or removing a draw shifts all later ones.
 */
#include "ext/util/LibRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <numeric>
#include <stdexcept>

#include "library/util/Teardown.h"
#include "platform/Host.h"

namespace kabbit::Lib {
namespace {

/// SplitMix64, which gives the same sequence with every standard library.
class Generator {
public:
    /// Uniform from 0 to 2147483646.
    int Next() {
        const std::scoped_lock lock(mutex_);
        // The state only steps by a constant, wrapping at 64 bits; the mixing below works on a
        // copy and never feeds back.
        std::uint64_t bits = (state_ += 0x9E3779B97F4A7C15);
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return static_cast<int>((bits ^ (bits >> 31)) % INT32_MAX);
    }

    void Seed(std::uint64_t seed) {
        const std::scoped_lock lock(mutex_);
        state_ = seed;
    }

private:
    // Loading a stamp card draws on the loading thread while the boot screen's petals draw on the UI thread.
    std::mutex mutex_;
    std::uint64_t state_ = platform::HasHost() ? platform::CurrentHost().RandomSeed() : 0;
};

PerRun<Generator> random_;

}  // namespace

void SeedRandom(std::uint64_t seed) {
    random_->Seed(seed);
}

int Random(int range) {
    // Zero is caught because a remainder by 0 is undefined. A negative range acts like its
    // positive twin, as the remainder takes the sign of the draw.
    return range == 0 ? 0 : random_->Next() % range;
}

int GetRand(int range) {
    return range == 0 ? random_->Next() : Random(range);
}

int GetRand(int range1, int range2) {
    // Equal bounds use up no draw.
    if (range1 == range2) return range1;
    // Both bounds are included, in either order: 5 and 3 give 3 + draw % 3, so 3 to 5. In 64 bits
    // the width cannot overflow.
    const std::int64_t low = std::min(range1, range2);
    const std::int64_t high = std::max(range1, range2);
    return static_cast<int>(low + random_->Next() % (high - low + 1));
}

int GetRand(std::span<const int> range) {
    if (range.size() < 2) throw std::out_of_range("a random range needs two bounds");
    return GetRand(range[0], range[1]);
}

bool RandomChoice(int percent) {
    return Random(101) <= percent;
}

bool RandomChoiceF(float ratio) {
    constexpr int ONE = 1'000'000;
    // Written as a negation so that NaN is refused too.
    if (!(ratio > 0)) return false;
    // Whole millionths keep the digit exact: 0.7f is slightly below 0.7.
    auto millionths = static_cast<int>(std::lround(std::min(ratio, 1.0f) * double{ONE}));
    // A ratio that rounds to 0 would keep the loop below running, since ten times 0 stays 0.
    if (millionths == 0) return false;

    int power = 1;
    // Shifts the first nonzero digit into the millions: 0.05 starts at 50000 and ends at 5000000
    // with `power` 100, so a draw from 0 to 100 passes at 5 or less. Later digits are cut off,
    // except that `ONE / 200` lifts 0.9999 to 10.
    for (; millionths < ONE; millionths *= 10) power *= 10;
    return Random(power + 1) <= (millionths + ONE / 200) / ONE;
}

std::vector<int> GetRandTable(int max) {
    return GetRandTable(0, max);
}

std::vector<int> GetRandTable(int min, int max) {
    // Equal bounds give that one number, but 0 and 0 give an empty table, which is what
    // `GetRandTable(0)` relies on.
    if (min == max) return max == 0 ? std::vector<int>{} : std::vector<int>{max};
    // The larger bound is left out: 2 and 5, in either order, give 2, 3 and 4 shuffled.
    std::vector<int> table(std::abs(max - min));
    std::iota(table.begin(), table.end(), std::min(min, max));
    GetRandTable(table);
    return table;
}

// Slightly biased, since each index swaps with any other; the fortune odds were balanced with this shuffle.
void GetRandTable(std::span<int> ary) {
    const int length = static_cast<int>(ary.size());
    for (int i = 0; i < length; ++i) ArrayChange(ary, i, Random(length));
}

void ArrayChange(std::span<int> list, int index1, int index2) {
    // The indexes are not checked, so both must lie inside the list; equal ones change nothing.
    std::swap(list[index1], list[index2]);
}

int GetRatioValue(int value, int minRatio, int maxRatio) {
    const auto scaled = static_cast<int>(std::int64_t{value} * GetRand(minRatio, maxRatio) / 100);
    // A nonzero value never shrinks to nothing: 3 at 10 percent truncates to 0 and comes back as
    // 1, and -3 as -1.
    if (value != 0 && scaled == 0) return value > 0 ? 1 : -1;
    return scaled;
}

float GetRatioValueF(float value, int minRatio, int maxRatio) {
    const float scaled = static_cast<float>(GetRand(minRatio, maxRatio)) * value / 100;
    // Fractions survive in float, so 3 at 10 percent stays near 0.3; a drawn ratio of 0 is what
    // leads to 1 or -1.
    if (value != 0 && scaled == 0) return value > 0 ? 1 : -1;
    return scaled;
}

}  // namespace kabbit::Lib
