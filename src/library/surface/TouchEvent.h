#pragma once

#include <memory>
#include <string_view>

#include "library/surface/TouchComponent.h"
#include "library/surface/TouchInput.h"

namespace kabbit::library::surface {

/// Something the pointer did to a component, in game pixels.
class TouchEvent {
public:
    enum Type : int { LOST, CANCEL, DOWN, UP, MOVE, CLICK, ENTER, ON, LEAVE, GRID_DRAG };

    /// GRID_DRAG truncates the movement to whole pixels.
    TouchEvent(Type eventType, std::shared_ptr<TouchComponent> target, const TouchInput& input);

    /// The type's name.
    std::string_view CheckType() const;
    /// The pointer is pressed on the component.
    bool IsHolding() const { return type == DOWN || type == ON; }
    /// The press on the component ends, in whichever way.
    bool IsLettingGo() const { return type == LOST || type == CANCEL || type == UP || type == LEAVE; }

    Type type;
    /// Never null in a delivered event.
    std::shared_ptr<TouchComponent> component;
    float x;
    float y;
    float dx;
    float dy;
};

}  // namespace kabbit::library::surface
