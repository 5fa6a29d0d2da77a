#pragma once

#include "game/core/Range.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnvironmentEffects;

// Leaves blown over the whole map in the wind's direction.
class LeafSystem {
public:
    engine::ParticleSystem* particleSystem = nullptr;
    Range Speed{0.8f, 1.4f};

    void Start(EnvironmentEffects& environment);
};

}  // namespace game
