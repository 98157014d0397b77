#pragma once

#include <optional>

#include "Fwd.h"

namespace kabbit::form {

/// Where the saved game stands, as the system record notes it. Known without reading the game record.
struct SavedGame {
    /// None when there is no game to continue, or when the note names no part of any stage.
    static std::optional<SavedGame> Find();

    bool IsLastDay() const;

    const StageData& stage;
    int day;
    int part;
};

}  // namespace kabbit::form
