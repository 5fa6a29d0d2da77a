/*
 * Converts 2D directions and point pairs to angles through atan2, in radians or degrees.
 */
#include "game/core/RotationHelper.h"

#include <cmath>

namespace game {

float RotationHelper::CalculateAngleRad(engine::Vec2 direction) {
    // The angle is that of the opposite direction: (-1, 0) gives zero, and (1, 0) gives half a
    // turn.
    engine::Vec2 d = (-direction).Normalized();
    return std::atan2(d.y, d.x);
}

float RotationHelper::CalculateAngle(engine::Vec2 direction) {
    return CalculateAngleRad(direction) * kRadToDeg;
}

engine::Quat RotationHelper::LookTowards2D(engine::Vec3 forward) {
    return engine::Quat::Euler(CalculateAngle(forward.XY()));
}

float RotationHelper::CalculateAngleBetween2DRad(engine::Vec2 pointA, engine::Vec2 pointB) {
    // Not negated, unlike CalculateAngleRad: from (0, 0) to (0, 2) gives a quarter turn.
    engine::Vec2 d = (pointB - pointA).Normalized();
    return std::atan2(d.y, d.x);
}

float RotationHelper::CalculateAngleBetween2D(engine::Vec2 pointA, engine::Vec2 pointB) {
    return CalculateAngleBetween2DRad(pointA, pointB) * kRadToDeg;
}

}  // namespace game
