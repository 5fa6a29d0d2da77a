#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

// On an animated vehicle part: "Idle" while it runs, "Stop" while it stands.
class VehicleAnimation : public engine::Component {
public:
    void PlayIdle();
    void PlayStop();
    // For a wreck: the animator is switched off.
    void StopPlayback();

private:
    engine::Animator* Animator();
    engine::Animator* animator = nullptr;
};

}  // namespace game
