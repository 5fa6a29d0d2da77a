/*
 * Sets up a particle system from the environment's wind direction, spawn radius and spawn point,
 * then plays it; without one it does nothing.
 */
#include "game/effects/WindSystem.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/core/RotationHelper.h"
#include "game/effects/EnvironmentEffects.h"

namespace game {

void WindSystem::Start(EnvironmentEffects& env) {
    if (!particleSystem) return;
    engine::Vec2 d = env.CalculateMovementDirection().Normalized();
    particleSystem->shape = engine::EmitShape::Edge;
    particleSystem->shapeRadius = env.SpawnRadius();
    // A quarter turn from the wind: wind at 0 degrees gives an edge at 90.
    particleSystem->shapeAngle = RotationHelper::CalculateAngle(d) + 90;
    particleSystem->velocity = d;
    // The velocity has length 1, so these scales are the speeds themselves.
    particleSystem->velocityScaleMin = Speed.Minimum;
    particleSystem->velocityScaleMax = Speed.Maximum;
    particleSystem->startRotation = RotationHelper::CalculateAngleRad(d);
    particleSystem->Object().transform.SetPosition(
        engine::Vec3(env.GetPointOnSpawnCircle(env.SpawnAngle())));
    if (env.Prewarm()) particleSystem->Prewarm();
    particleSystem->Play();
}

}  // namespace game
