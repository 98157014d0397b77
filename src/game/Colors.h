#pragma once

#include "library/ui/Graphics.h"

/// The plain colours of the battle's bars, frames and tints.
namespace kabbit::game::colors {

inline constexpr int BLACK = Graphics::GetColorOfRGB(0, 0, 0);
inline constexpr int WHITE = Graphics::GetColorOfRGB(255, 255, 255);
inline constexpr int RED = Graphics::GetColorOfRGB(255, 0, 0);
inline constexpr int GREEN = Graphics::GetColorOfRGB(0, 255, 0);
inline constexpr int BLUE = Graphics::GetColorOfRGB(0, 0, 255);
inline constexpr int YELLOW = Graphics::GetColorOfRGB(255, 255, 0);

}  // namespace kabbit::game::colors
