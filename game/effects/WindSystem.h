#pragma once

#include "game/core/Range.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnvironmentEffects;

// Streaks of wind that start along the spawn side, across the wind, and blow over the map.
class WindSystem {
public:
    engine::ParticleSystem* particleSystem = nullptr;
    Range Speed{2.5f, 4};

    void Start(EnvironmentEffects& environment);
};

}  // namespace game
