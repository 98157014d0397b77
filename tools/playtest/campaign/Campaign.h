#pragma once

#include <cstdio>

#include "playtest/campaign/Commander.h"
#include "playtest/campaign/Errands.h"

namespace kabbit::playtest {

/// Plays the game from an empty save to the photo, by touches alone and without an advertisement. It reads the game's
/// state to decide and changes none of it.
class Campaign {
public:
    /// Without `upgrades` it gains nothing that outlasts a stage part, apart from the speed button.
    Campaign(Driver& driver, bool upgrades, std::FILE* report)
        : driver_(driver), upgrades_(upgrades), report_(report) {}

    /// Writes a line for each stage part. Throws when one of them could not be cleared, when the game misbehaves and
    /// when the host has caught an error.
    void Play();

private:
    struct Part {
        const StageData* stage;
        int index;
    };

    bool Clear(const Part& part, const std::optional<Part>& previous);
    /// One visit home and one departure.
    bool Attempt(const Part& part, BattleFigures& figures);
    void Report(const Part& part, int tries, const BattleFigures& figures) const;
    void RequireNoErrors();

    Driver& driver_;
    bool upgrades_;
    std::FILE* report_;
    Navigator menus_{driver_};
    Errands errands_{driver_, menus_};
    Commander commander_{driver_, menus_};
};

}  // namespace kabbit::playtest
