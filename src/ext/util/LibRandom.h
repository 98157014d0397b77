#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

/// All the game's randomness. One generator, safe to call from any thread.
namespace kabbit::Lib {

/// Restarts the sequence. Each run of the game starts from the host's seed.
void SeedRandom(std::uint64_t seed);

/// 0 to |range| - 1. A range of 0 gives 0 without drawing.
int Random(int range);

/// A random element of a container that is not empty.
template <class List>
requires requires(List& list) {
    std::size(list);
}
decltype(auto) Random(List&& list) {
    return list[Random(static_cast<int>(std::size(list)))];
}

/// 0 to |range| - 1. A range of 0 gives the generator's raw non-negative number.
int GetRand(int range);
/// From the smaller to the larger bound, both included.
int GetRand(int range1, int range2);
/// Between the first two elements.
int GetRand(std::span<const int> range);

/// Hits `percent` + 1 times in 101, so even 0 can hit; the odds shown on screen are balanced around that.
bool RandomChoice(int percent);
/// Only the first significant digit counts: 0.37 hits 4 times in 11, 0.05 hits 6 times in 101.
bool RandomChoiceF(float ratio);

/// 0 to max - 1, shuffled.
std::vector<int> GetRandTable(int max);
/// From the smaller bound up to, not including, the larger, shuffled. Equal bounds other than 0 give that one value.
std::vector<int> GetRandTable(int min, int max);
/// Shuffles in place.
void GetRandTable(std::span<int> ary);
void ArrayChange(std::span<int> list, int index1, int index2);

/// `value` scaled by a random percent; a value that is not 0 never becomes 0.
int GetRatioValue(int value, int minRatio, int maxRatio);
float GetRatioValueF(float value, int minRatio, int maxRatio);

}  // namespace kabbit::Lib
