#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/LevelResult.h"

namespace engine {
class Animator;
}

namespace game {

// The large result mark shown before anything else: it shows, holds, hides, then says so.
class ScoreScreenStartIcon : public engine::Component {
public:
    engine::ObjectRef<engine::Animator> Icon;
    std::shared_ptr<const engine::AnimatorController> Success, Fail;
    float AnimationLength = 0.65f;
    float WaitTime = 1;
    engine::Event<> OnCompleted;

    void StartAnimation(LevelResult result);
};

}  // namespace game
