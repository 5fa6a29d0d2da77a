/*
 * Watches how near the vehicle is to the exit end of a level track and raises OnReachedEndPoint
 * once for each time a track is set. Connectors and tracks without end points leave it idle.
 */
#include "game/vehicles/VehicleReachedEndPoint.h"

#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/track/Path.h"
#include "game/track/PathEndPoints.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleMovement.h"

namespace game {

void VehicleReachedEndPoint::Start() {
    vehicle = Object().GetComponent<Vehicle>();
    movement = vehicle ? vehicle->Movement() : nullptr;
    if (!movement) {
        GameDebug::ShowComponentNotFoundError<VehicleMovement>(this);
        return;
    }
    movement->OnCurrentPathChange.Subscribe(*this, [this](Path* path) { PathChanged(path); });
    // Covers a track set before this subscription.
    PathChanged(movement->CurrentPath());
}

void VehicleReachedEndPoint::PathChanged(Path* path) {
    active = path && path->PathType() == Path::Type::Normal;
    if (!active) return;
    auto* ends = path->Object().GetComponent<PathEndPoints>();
    if (!ends) {
        active = false;
        return;
    }
    // Driving forward exits on the right, backward on the left. A change of direction sets the
    // track again, so the side is chosen afresh.
    bool forward = movement->CurrentDirection() == Direction::Forward;
    endPosition = (forward ? ends->RightPosition() : ends->LeftPosition()).XY();
}

void VehicleReachedEndPoint::FixedUpdate() {
    if (!active || !vehicle) return;
    if ((vehicle->Position() - endPosition).SqrLength() > kMinSqrDistance) return;
    // Cleared before the event, so a listener that sets a new track can arm it again.
    active = false;
    OnReachedEndPoint.Raise();
}

}  // namespace game
