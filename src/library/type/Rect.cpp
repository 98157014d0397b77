/*
 * Makes rectangles from a sprite's position and size; RectF goes through Rect, so its floats hold
 * whole numbers.
 */
#include "library/type/Rect.h"

#include "library/ui/Motion.h"

namespace kabbit::library::type {

Rect::Rect(const Sprite& sprite) : Rect(sprite.X, sprite.Y, sprite.W, sprite.H) {}

RectF::RectF(const Sprite& sprite) : RectF(Rect(sprite)) {}

}  // namespace kabbit::library::type
