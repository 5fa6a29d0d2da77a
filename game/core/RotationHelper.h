#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace game {

// Turns travel directions into 2D rotations. Note the negation inside: pass −d to
// LookTowards2D to point an object's +x axis along d.
class RotationHelper {
public:
    static constexpr float kRadToDeg = 57.29578f;

    static float CalculateAngleRad(engine::Vec2 direction);
    static float CalculateAngle(engine::Vec2 direction);
    static engine::Quat LookTowards2D(engine::Vec3 forward);
    static float CalculateAngleBetween2DRad(engine::Vec2 pointA, engine::Vec2 pointB);
    static float CalculateAngleBetween2D(engine::Vec2 pointA, engine::Vec2 pointB);
};

}  // namespace game
