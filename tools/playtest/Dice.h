#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace kabbit::playtest {

/// Random choices that repeat for a seed with every standard library, and leave the game's own generator alone.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    /// Both ends included.
    int Between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
    int Below(std::size_t count) { return static_cast<int>(engine_() % count); }
    bool OneIn(int count) { return Below(count) == 0; }

    /// `choices` must not be empty.
    template <class Choices>
    const auto& Pick(const Choices& choices) {
        return choices[Below(std::size(choices))];
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace kabbit::playtest
