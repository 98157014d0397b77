#pragma once

#include <string>

#include "Fwd.h"
#include "library/ui/Graphics.h"

namespace kabbit::form {

inline constexpr int SCORE_LABEL_COLOR = Graphics::GetColorOfRGB(196, 196, 255);

/// Fills a title box with the stage's name and, once it has them, the player's total score and online rank.
void DrawStageHeading(Graphics& g, float w, float h, const StageData& stage);

/// The difficulty chosen and the highest one bought.
std::string DifficultyText();

}  // namespace kabbit::form
