#pragma once

#include <string_view>

#include "ext/util/LibRender.h"

/// Speech balloons whose tail points down at (x, y).
namespace kabbit::Balloon {

void Draw(Graphics& g, float x, float y, float w, Lib::FuncBox box);
/// Just wide enough for a small grey text.
void Draw(Graphics& g, std::string_view text, float x, float y);

}  // namespace kabbit::Balloon
