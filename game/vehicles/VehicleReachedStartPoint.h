#pragma once

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace game {

class Path;
class PathEndPoints;
class VehicleMovement;

// Reports when the vehicle enters the field: within 0.2 of its level track's entry
// mark, or leaving the track for a connector before it got there.
class VehicleReachedStartPoint : public engine::Component {
public:
    static constexpr float kMinSqrDistance = 0.04f;

    engine::Event<> OnReachedStartPoint;

    void Start() override;
    void FixedUpdate() override;

protected:
    virtual VehicleMovement* FindMovement();

private:
    void PathChanged(Path* path);
    void InvokeReachedStartPointIfNeeded(Path* path);

    VehicleMovement* movement = nullptr;
    PathEndPoints* endPoints = nullptr;
    bool searching = false;
    engine::Vec3 startPoint;
    int startIndex = -1;
    int vehicleLastKnownIndex = 0;
};

}  // namespace game
