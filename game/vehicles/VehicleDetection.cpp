#include "game/vehicles/VehicleDetection.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/track/Path.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleMovement.h"

namespace game {

void VehicleDetection::Start() {
    vehicle = Object().GetComponent<Vehicle>();
    movement = vehicle ? vehicle->Movement() : nullptr;
    if (!movement) GameDebug::ShowComponentNotFoundError<VehicleMovement>(this);
}

// Its own parts are no find: the movement's object, and the root's direct children.
bool VehicleDetection::Probe(engine::Vec2 at) {
    auto own = [this](const engine::Collider2D& c) {
        const engine::SceneObject& hit = c.Object();
        return &hit == &movement->Object() || hit.Parent() == &Object() || &hit == &Object();
    };
    return engine::Physics2D::OverlapCircle(at, searchRadius, vehicleMask, collisionArray, own) > 0;
}

void VehicleDetection::FixedUpdate() {
    if (!active || !movement || !vehicle || !vehicle->Enabled()) return;
    Path* track = movement->CurrentPath();
    if (!track) return;
    PathPoints& points = track->GetPathPoints();
    bool normal = track->PathType() == Path::Type::Normal;
    float m = normal && movement->CurrentDirection() == Direction::Backward ? -1.0f : 1.0f;
    float s = points.ConvertIndexToDistance(movement->CurrentPathPointIndex());
    bool found = false;
    for (int i = 1; i <= searchDivision && !found; ++i) {
        float d =
            s + m * searchDistance * static_cast<float>(i) / static_cast<float>(searchDivision);
        if (loopedSearch && normal && d > points.TotalDistance()) d -= points.TotalDistance();
        found = Probe(points.GetPointAtDistance(d).XY());
    }
    if (found && !anyVehicleDetected) {
        anyVehicleDetected = true;
        OnVehicleDetected.Raise(this);
    } else if (!found && anyVehicleDetected) {
        anyVehicleDetected = false;
        OnVehicleGone.Raise(this);
    }
}

}  // namespace game
