#pragma once

#include "game/MenuItem.h"

namespace kabbit::form {

// The parts of the battle screen that only show something.

/// Money, wood and stone along the top, moved right by `shift`.
void DrawCounters(Graphics& g, const PlayerData& player, int shift);
/// The food's slot, with its corner at the origin.
void DrawFoodBox(Graphics& g, const PlayerData& player);
/// The price of dismissing the occupant of a cell.
void DrawRemoveBalloon(Graphics& g, const PlayerData& player, const Chip& chip);
/// The name and description of an entry, above the command row.
void DrawExplainPanel(Graphics& g, const MenuItem& menu);
/// The stage's score so far, in the field's bottom right corner.
void DrawScoreBox(Graphics& g, const PlayerData& player);
/// Entry `row` of a score table: a label at `left`, and below it the score, which ends at `right`.
void DrawScoreRow(Graphics& g, std::string_view label, int score, const Motion& digits, float left, float right,
                  int row);

}  // namespace kabbit::form
