#pragma once

#include <cmath>
#include <numbers>

#include "engine/math/Vec3.h"

namespace engine {

// A rotation about the z axis, in degrees. The game plane never tilts, so a full
// quaternion would only carry zeros around.
struct Quat {
    float z = 0;

    static constexpr Quat Identity() { return {}; }
    static constexpr Quat Euler(float zDegrees) { return {zDegrees}; }

    constexpr Quat operator*(Quat o) const { return {z + o.z}; }
    constexpr Quat Inverse() const { return {-z}; }
    constexpr bool operator==(const Quat&) const = default;

    float Radians() const { return z * std::numbers::pi_v<float> / 180.0f; }
    Vec3 Rotate(Vec3 v) const { return RotateBy(std::cos(Radians()), std::sin(Radians()), v); }
    // The turn by an angle whose cosine and sine are known already.
    static Vec3 RotateBy(float c, float s, Vec3 v) {
        return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
    }
};

}  // namespace engine
