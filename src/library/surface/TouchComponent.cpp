/*
 * Writes touch keys and values as numbers joined by underscores, and compares components by their
 * registered data. The pointer `o` counts in Equals but is left out of the text.
 */
#include "library/surface/TouchComponent.h"

namespace kabbit::library::surface {

std::string TouchKey::ToString() const {
    return std::to_string(touchId_) + '_' + TouchComponent::Value{valueId_, value_}.ToString();
}

std::string TouchComponent::Value::ToString() const {
    return std::to_string(id) + '_' + std::to_string(num);
}

bool TouchComponent::Equals(const TouchComponent& other) const {
    return x_ == other.x_ && y_ == other.y_ && w_ == other.w_ && h_ == other.h_ && button_ == other.button_ &&
           option_ == other.option_ && value.Equals(other.value);
}

}  // namespace kabbit::library::surface
