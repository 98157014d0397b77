#pragma once

#include "playtest/AdvancedSave.h"
#include "playtest/Driver.h"
#include "playtest/ScratchFolder.h"

namespace kabbit::bench {

/// The whole game on the headless host, booted, with the save of a player near the end.
struct LateGame {
    LateGame() { playtest::MakeAdvancedSave(); }

    playtest::DriverOptions Options() const {
        playtest::DriverOptions options;
        options.dataFolder = saves.Path();
        return options;
    }

    playtest::ScratchFolder saves;
    playtest::Driver driver{Options()};
};

}  // namespace kabbit::bench
