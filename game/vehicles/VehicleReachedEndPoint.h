#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace game {

class Path;
class Vehicle;
class VehicleMovement;

// Reports when the vehicle comes within 0.2 of its level track's exit mark.
class VehicleReachedEndPoint : public engine::Component {
public:
    static constexpr float kMinSqrDistance = 0.04f;

    engine::Event<> OnReachedEndPoint;

    void Start() override;
    void FixedUpdate() override;

private:
    void PathChanged(Path* path);

    Vehicle* vehicle = nullptr;
    VehicleMovement* movement = nullptr;
    bool active = false;
    engine::Vec2 endPosition;
};

}  // namespace game
