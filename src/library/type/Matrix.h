#pragma once

#include <array>

#include "library/util3d/Vector3D.h"

namespace kabbit::library::type {

/// A plane transform: (x, y) becomes (x M11 + y M21 + M31, x M12 + y M22 + M32).
struct Matrix3x2 {
    float M11 = 1, M12 = 0;
    float M21 = 0, M22 = 1;
    float M31 = 0, M32 = 0;

    /// Turns clockwise on the screen about a centre.
    static Matrix3x2 Rotation(float degrees, float centerX, float centerY);
    /// Mirrors left to right, top to bottom, or both, about a centre.
    static Matrix3x2 Mirror(bool horizontal, bool vertical, float centerX, float centerY);

    std::array<float, 2> Transform(float x, float y) const {
        return {x * M11 + y * M21 + M31, x * M12 + y * M22 + M32};
    }
};

/// A transform in space, applied to column vectors.
struct Matrix4x4 {
    std::array<std::array<float, 4>, 4> rows;

    /// About the x axis.
    static Matrix4x4 Rotate(int degrees);
    /// About the z axis, that is, within the plane of the screen.
    static Matrix4x4 RotateXY(int degrees);
    static Matrix4x4 Translate(float x, float y, float z);
    static Matrix4x4 ScaleMatrix(float x, float y, float z);

    Vector3D GetVector(const Vector3D& point) const;
};

}  // namespace kabbit::library::type
