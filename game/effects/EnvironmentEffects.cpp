/*
 * Turns one spawn angle into a wind direction and points on a circle, starts the three weather
 * systems once and ticks the clouds each frame.
 */
#include "game/effects/EnvironmentEffects.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/RotationHelper.h"

namespace game {

engine::Vec2 EnvironmentEffects::CalculateMovementDirection() const {
    float a = spawnAngle / RotationHelper::kRadToDeg;
    // The minus signs turn the spawn side's direction inward: at 0 degrees things appear at +x and
    // move along (-1, 0).
    return engine::Vec2{-std::cos(a), -std::sin(a)};
}

engine::Vec2 EnvironmentEffects::GetPointOnSpawnCircle(float angleDegrees) const {
    float a = angleDegrees / RotationHelper::kRadToDeg;
    return Object()
        .transform.TransformPoint(engine::Vec3{std::cos(a), std::sin(a), 0} * spawnRadius)
        .XY();
}

void EnvironmentEffects::Start() {
    cloudSystem.Start(*this);
    leafSystem.Start(*this);
    windSystem.Start(*this);
}

void EnvironmentEffects::Update() {
    cloudSystem.Tick(engine::Time::DeltaTime());
}

}  // namespace game
