/*
 * Holds three floats with the usual vector arithmetic. The operators return new vectors, while the
 * named methods other than Dot change the object in place.
 */
#pragma once

#include "Fwd.h"

namespace kabbit::library::util3d {

struct Vector3D {
    float x = 0;
    float y = 0;
    float z = 0;

    void Set(float newX, float newY, float newZ) { *this = {newX, newY, newZ}; }
    void Set(const Vector3D& v) { *this = v; }
    void Add(float dx, float dy, float dz) { Add({dx, dy, dz}); }
    void Add(const Vector3D& v) { *this = *this + v; }

    /// Becomes this × v.
    void Cross(const Vector3D& v) { Cross(*this, v); }
    /// Becomes u × v.
    void Cross(const Vector3D& u, const Vector3D& v) {
        // All three components are computed before Set assigns them, so u or v may be this very
        // object, as in the overload above. (1,0,0) × (0,1,0) gives (0,0,1).
        Set(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
    }

    float Dot(const Vector3D& v) const { return Dot(*this, v); }
    static float Dot(const Vector3D& u, const Vector3D& v) { return u.x * v.x + u.y * v.y + u.z * v.z; }

    /// A zero vector stays zero.
    void Normalize();

    Vector3D operator+(const Vector3D& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vector3D operator-(const Vector3D& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vector3D operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    // The divisor is not checked; Normalize tests the length first.
    Vector3D operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    bool operator==(const Vector3D&) const = default;
};

}  // namespace kabbit::library::util3d
