#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"

namespace game {

// A camera that follows a target: smoothly and unbounded, or exactly within limits.
class CameraControl : public engine::Component {
public:
    struct Limits {
        float Min = 0;
        float Max = 0;
    };

    engine::ObjectRef<engine::SceneObject> Target;
    float FollowDamp = 10;
    bool smoothFollow = false;
    bool UseXLimit = false;
    bool UseYLimit = false;
    Limits XRange;
    Limits YRange;

    void Update() override;
};

}  // namespace game
