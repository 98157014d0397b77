#pragma once

#include <string>
#include <string_view>

#include "Fwd.h"
#include "library/ui/Graphics.h"

// The ways in which the menus set a text. All of them translate it.
namespace kabbit::form {

/// Round "Get" and the like.
inline constexpr int LABEL_OUTLINE = Graphics::GetColorOfRGB(255, 122, 0);

/// In white, centred on the line `middle`. Leaves the colour white.
void DrawLabel(Graphics& g, int size, std::string_view text, float x, float middle, int anchor = ANCHOR_LEFT);
/// In the current colour, and smaller than `size` if it would be wider than `room`.
void DrawFitted(Graphics& g, int size, std::string_view text, float room, float x, float y, int anchor = ANCHOR_MIDDLE);
/// In the current colour, broken into lines no wider than `room`; the first is centred on `middle`.
void DrawWrapped(Graphics& g, int size, std::string_view text, float room, float x, float middle, int lineStep = 12);
/// The yellow "New" in the corner of a cell, which blinks with the screen's `loopCounter`.
void DrawNewMark(Graphics& g, float x, float y, int anchor, int loopCounter);

/// Minutes and seconds, as in "5:00".
std::string MinutesText(int seconds);

}  // namespace kabbit::form
