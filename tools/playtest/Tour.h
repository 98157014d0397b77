#pragma once

#include <string>

namespace kabbit::playtest {

class Driver;

/// Takes a game that has just started on a new save through every screen, by touch, and writes `SCREEN-suffix.png` of
/// each to `folder`. Only the progress that a screen waits for is arranged directly.
///
/// Throws when a screen can't be reached, when the host catches an error, or when a text was left in Japanese.
void RunTour(Driver& driver, const std::string& folder, const std::string& suffix);

}  // namespace kabbit::playtest
