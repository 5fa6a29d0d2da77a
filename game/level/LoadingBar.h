#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Animator;
}

namespace game {

// The transition's loading bar: one run of its "Play" state per call, in real time so
// that a paused game does not hold it.
class LoadingBar : public engine::Component {
public:
    static constexpr const char* kPlayTrigger = "Play";

    bool AnimationCompleted() const { return animationCompleted; }
    void PlayOnce();
    void AnimationFinished() { animationCompleted = true; }

    void Awake() override;

private:
    engine::ObjectRef<engine::Animator> animator;
    bool animationCompleted = false;
};

}  // namespace game
