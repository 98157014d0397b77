/*
 * Builds plane and space transforms and applies the space ones to points. The plane factories make
 * the linear part and let About add the translation. Matrix4x4 keeps its translation in the last
 * column, which GetVector adds after the dot products.
 */
#include "library/type/Matrix.h"

#include <utility>

#include "library/graph/Graph.h"

namespace kabbit::library::type {
namespace {

// The cosine is the sine a quarter turn ahead.
std::pair<float, float> SinCos(float degrees) {
    return {Graph::Sin(degrees), Graph::Sin(degrees + 90)};
}

/// Adds the translation that leaves the centre where it is.
Matrix3x2 About(Matrix3x2 matrix, float centerX, float centerY) {
    // Expects a matrix without a translation. Mirroring left to right about x = 10 sends the
    // centre to -10, so M31 becomes 20 and x = 4 lands on 16.
    const auto [x, y] = matrix.Transform(centerX, centerY);
    matrix.M31 = centerX - x;
    matrix.M32 = centerY - y;
    return matrix;
}

}  // namespace

Matrix3x2 Matrix3x2::Rotation(float degrees, float centerX, float centerY) {
    const auto [sin, cos] = SinCos(degrees);
    return About({cos, sin, -sin, cos}, centerX, centerY);
}

Matrix3x2 Matrix3x2::Mirror(bool horizontal, bool vertical, float centerX, float centerY) {
    return About({horizontal ? -1.0f : 1.0f, 0, 0, vertical ? -1.0f : 1.0f}, centerX, centerY);
}

Matrix4x4 Matrix4x4::Rotate(int degrees) {
    const auto [sin, cos] = SinCos(degrees);
    return {{{{1, 0, 0, 0}, {0, cos, -sin, 0}, {0, sin, cos, 0}, {0, 0, 0, 1}}}};
}

Matrix4x4 Matrix4x4::RotateXY(int degrees) {
    const auto [sin, cos] = SinCos(degrees);
    return {{{{cos, -sin, 0, 0}, {sin, cos, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}};
}

Matrix4x4 Matrix4x4::Translate(float x, float y, float z) {
    return {{{{1, 0, 0, x}, {0, 1, 0, y}, {0, 0, 1, z}, {0, 0, 0, 1}}}};
}

Matrix4x4 Matrix4x4::ScaleMatrix(float x, float y, float z) {
    return {{{{x, 0, 0, 0}, {0, y, 0, 0}, {0, 0, z, 0}, {0, 0, 0, 1}}}};
}

// The bottom row is not read, so there is no perspective divide.
Vector3D Matrix4x4::GetVector(const Vector3D& point) const {
    const auto apply = [&](const std::array<float, 4>& row) { return point.Dot({row[0], row[1], row[2]}) + row[3]; };
    return {apply(rows[0]), apply(rows[1]), apply(rows[2])};
}

}  // namespace kabbit::library::type
