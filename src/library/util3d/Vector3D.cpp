/*
 * Divides a vector by its length, the root of its dot product with itself.
 */
#include "library/util3d/Vector3D.h"

#include <cmath>

namespace kabbit::library::util3d {

void Vector3D::Normalize() {
    if (const float length = std::sqrt(Dot(*this)); length > 0) *this = *this / length;
}

}  // namespace kabbit::library::util3d
