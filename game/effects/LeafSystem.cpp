/*
 * Sets up the leaf particles once from the environment's circle and wind, then starts them.
 */
#include "game/effects/LeafSystem.h"

#include "engine/render/ParticleSystem.h"
#include "game/core/RotationHelper.h"
#include "game/effects/EnvironmentEffects.h"

namespace game {

void LeafSystem::Start(EnvironmentEffects& env) {
    if (!particleSystem) return;
    engine::Vec2 d = env.CalculateMovementDirection();
    particleSystem->shape = engine::EmitShape::Disc;
    particleSystem->shapeRadius = env.SpawnRadius();
    // The direction has length 1, so the scales, 0.8 to 1.4 by default, carry the speed. The same
    // direction gives the leaves their starting rotation.
    particleSystem->velocity = d;
    particleSystem->velocityScaleMin = Speed.Minimum;
    particleSystem->velocityScaleMax = Speed.Maximum;
    particleSystem->startRotation = RotationHelper::CalculateAngleRad(d);
    if (env.Prewarm()) particleSystem->Prewarm();
    particleSystem->Play();
}

}  // namespace game
