#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "game/effects/CloudSystem.h"
#include "game/effects/LeafSystem.h"
#include "game/effects/WindSystem.h"

namespace game {

// The weather over a level: clouds, leaves and wind come in from one side of a circle
// around the map and cross it through the centre.
class EnvironmentEffects : public engine::Component {
public:
    float spawnRadius = 30;
    float spawnAngle = 0;  // degrees: where on the circle things appear
    float spawnSize = 1;   // degrees either side of it, for clouds
    bool prewarm = false;
    CloudSystem cloudSystem;
    LeafSystem leafSystem;
    WindSystem windSystem;

    float SpawnRadius() const { return spawnRadius; }
    float SpawnAngle() const { return spawnAngle; }
    float SpawnSize() const { return spawnSize; }
    bool Prewarm() const { return prewarm; }
    // From the spawn side through the centre.
    engine::Vec2 CalculateMovementDirection() const;
    engine::Vec2 GetPointOnSpawnCircle(float angleDegrees) const;

    void Start() override;
    void Update() override;
};

}  // namespace game
