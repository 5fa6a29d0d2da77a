/*
 * Watches the vehicle's current path and raises an event when the vehicle gets to the entry mark
 * of a Normal track. PathChanged picks the mark for the travel direction, FixedUpdate measures the
 * distance to it, and a change to a Connector can raise the event without the mark being reached.
 */
#include "game/vehicles/VehicleReachedStartPoint.h"

#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/track/Path.h"
#include "game/track/PathEndPoints.h"
#include "game/vehicles/VehicleMovement.h"

namespace game {

VehicleMovement* VehicleReachedStartPoint::FindMovement() {
    return Object().GetComponent<VehicleMovement>();
}

void VehicleReachedStartPoint::Start() {
    movement = FindMovement();
    if (!movement) {
        GameDebug::ShowComponentNotFoundError<VehicleMovement>(this);
        return;
    }
    movement->OnCurrentPathChange.Subscribe(*this, [this](Path* path) { PathChanged(path); });
    // The path may have been set before the subscription, so the current one is handled here.
    PathChanged(movement->CurrentPath());
}

void VehicleReachedStartPoint::PathChanged(Path* path) {
    // Runs first because it judges the track just left, using the startIndex that the lines below
    // may overwrite.
    InvokeReachedStartPointIfNeeded(path);
    searching = path && path->PathType() == Path::Type::Normal;
    if (!searching) return;
    endPoints = path->Object().GetComponent<PathEndPoints>();
    if (!endPoints) return;
    bool forward = movement->CurrentDirection() == Direction::Forward;
    startPoint = forward ? endPoints->LeftPosition() : endPoints->RightPosition();
    startIndex = forward ? endPoints->LeftIndex() : endPoints->RightIndex();
}

// Left the level track for a connector before reaching the mark: it has entered all the same.
void VehicleReachedStartPoint::InvokeReachedStartPointIfNeeded(Path* path) {
    if (startIndex == -1 || !path || path->PathType() != Path::Type::Connector) return;
    bool forward = movement->CurrentDirection() == Direction::Forward;
    // With startIndex 5, a forward vehicle last seen at 3 raises the event and one at 7 does not;
    // backward it is the other way round.
    if ((forward && startIndex >= vehicleLastKnownIndex) ||
        (!forward && vehicleLastKnownIndex >= startIndex))
        OnReachedStartPoint.Raise();
}

void VehicleReachedStartPoint::FixedUpdate() {
    if (!searching || !endPoints || !movement) return;
    engine::Vec3 d = movement->Object().transform.Position() - startPoint;
    vehicleLastKnownIndex = movement->CurrentPathPointIndex();
    if (d.x * d.x + d.y * d.y + d.z * d.z > kMinSqrDistance) return;
    searching = false;
    OnReachedStartPoint.Raise();
}

}  // namespace game
