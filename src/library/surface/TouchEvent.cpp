/*
 * Builds an event from a pointer sample and its target component, and turns event types into
 * names.
 */
#include "library/surface/TouchEvent.h"

#include <array>
#include <cmath>

namespace kabbit::library::surface {

// `type` is declared before dx and dy, so it is already set when they test it. Truncation goes
// towards zero: -2.7 becomes -2.
TouchEvent::TouchEvent(Type eventType, std::shared_ptr<TouchComponent> target, const TouchInput& input)
    : type(eventType),
      component(std::move(target)),
      x(input.x),
      y(input.y),
      dx(type == GRID_DRAG ? std::trunc(input.dx) : input.dx),
      dy(type == GRID_DRAG ? std::trunc(input.dy) : input.dy) {}

std::string_view TouchEvent::CheckType() const {
    // Must keep the order of the Type enum, whose values index it.
    static constexpr std::array NAMES = {"LOST",  "CANCEL", "DOWN", "UP",    "MOVE",
                                         "CLICK", "ENTER",  "ON",   "LEAVE", "GRID_DRAG"};
    return type >= LOST && type <= GRID_DRAG ? NAMES[type] : "";
}

}  // namespace kabbit::library::surface
