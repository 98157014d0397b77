#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Fwd.h"

/// Short messages that rise from the middle of the screen and fade, above every screen. UI thread only.
namespace kabbit::Toast {

struct Msg {
    std::string text_;
    int color_ = 0;
    /// Repaints it has been shown for.
    int time_ = 0;
};

void Add(std::string_view text);

/// Draws and ages every message. Called once per repaint.
void Draw(Graphics& g);

/// The messages on screen, oldest first.
const std::vector<Msg>& Messages();

}  // namespace kabbit::Toast
