#pragma once

#include <functional>

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Flies its object to a moving target in `moveTime` seconds.
class MoveToTarget : public engine::Component {
public:
    float moveTime = 0.2f;
    // The shape of the flight's progress; straight by default.
    std::function<float(float)> curve = [](float t) { return t; };

    void StartMoving(engine::SceneObject& target);
    engine::SceneObject* Target() const { return target.Get(); }

    engine::Event<> OnComplete;

    void OnEnable() override;
    void FixedUpdate() override;

private:
    float timer = 0;
    engine::Vec3 startPosition;
    bool toMove = false;
    engine::ObjectRef<engine::SceneObject> target;
};

}  // namespace game
