#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Animator;
}

namespace game {

class CameraMovement;

// The ribbon under the title: it shrinks away as the camera leaves the main menu and
// grows back as the camera comes back to it.
class BarAnimator : public engine::Component {
public:
    static constexpr const char* kScaleUp = "ScaleUp";
    static constexpr const char* kScaleDown = "ScaleDown";
    // The full-size pose, taken at once when the player wants less motion.
    static constexpr const char* kShown = "Shown";

    engine::ObjectRef<CameraMovement> movement;

    void Start() override;

private:
    void Play(const char* state);

    engine::ObjectRef<engine::Animator> animator;
};

}  // namespace game
