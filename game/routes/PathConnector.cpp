/*
 * Runs one drag from vehicle to track. SetTarget ties it to a vehicle and spawns the drawn route;
 * physics steps then search for a track, test the way and move the connector along with the
 * vehicle. When the pointer is up, Update ends the drag: it stops searching, redraws once,
 * announces the connection if the last snap is free, and despawns the connector.
 */
#include "game/routes/PathConnector.h"

#include <array>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/core/RotationHelper.h"
#include "game/core/SpawnManager.h"
#include "game/passengers/GameColorType.h"
#include "game/routes/DraggablePath.h"
#include "game/routes/InputManager.h"
#include "game/track/Path.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehiclePathQueue.h"

namespace game {

void PathConnector::SetTarget(Vehicle* vehicle) {
    if (vehicle) {
        // The vehicle, its colour and its queue are set before the route is spawned, because the
        // route's Init reads the colour through this connector.
        targetVehicle = vehicle;
        targetVehicleColor = vehicle->Object().GetComponent<GameColorType>();
        targetPathQueue = vehicle->Object().GetComponent<VehiclePathQueue>();
        if (draggablePathTemplate) {
            DraggablePath* path = SpawnManager::Spawn(*draggablePathTemplate, engine::Vec3{},
                                                      engine::Quat::Identity(), &Object());
            if (path) path->Init(*this);
            draggablePath = path;
        }
    }
    // A null vehicle skips the block above but still gets here: the earlier target stays and a new
    // search begins.
    pathConnectedSuccessfully = false;
    _queuedPath_time = -1;
    canSnapPath = true;
}

Path* PathConnector::ConnectorPath() const {
    DraggablePath* path = draggablePath.Get();
    return path ? path->ConnectorPath() : nullptr;
}

engine::Vec3 PathConnector::GetDirection() const {
    return Object().transform.Right();
}

// Each search uses where the connector stood at the end of the step before.
void PathConnector::FixedUpdate() {
    if (!canSnapPath) return;
    SnapOnNearestPath();
    FollowTarget();
}

void PathConnector::SnapOnNearestPath() {
    // Built on first use because it needs the input manager; until there is one, no search runs
    // and the snap is left unchanged.
    if (!searcher) {
        InputManager* input = InputManager::Instance();
        if (!input) return;
        searcher.emplace(*this, *input);
    }
    searcher->Search();
    snappedPath = searcher->SnappedPath();
    snappedPathHitPoint = {searcher->HitPoint().x, searcher->HitPoint().y, 0};
    // Checked before the event below, so its listeners read the blocked state of this snap and not
    // of the last one.
    if (snappedPath) CheckIfPathBlocked();
    if (Path* path = snappedPath.Get(); path && path != announcedPath.Get()) {
        announcedPath = path;
        OnSnappedOntoTrack.Raise(path);
    }
}

// The vehicle itself stands at the start of the cast and never blocks its own route.
void PathConnector::CheckIfPathBlocked() {
    engine::Vec2 origin = Object().transform.Position().XY();
    engine::Vec2 v = snappedPathHitPoint.XY() - origin;
    // Shortened by the radius so that the circle's front edge, not its centre, ends at the join
    // point: for a point 3 away and radius 0.5 the cast runs 2.5.
    float distance = v.Length() - PathBlockedSearchRadius;
    snappedPathBlocked = false;
    // A join point within one radius, or an empty layer mask, counts as free; the flag was cleared
    // just above.
    if (distance <= 0 || BlockageCheckLayer == 0) return;
    std::array<engine::RaycastHit2D, engine::Physics2D::kMaxQueryHits> hits{};
    int count = engine::Physics2D::CircleCastAll(origin, PathBlockedSearchRadius, v, distance,
                                                 BlockageCheckLayer, hits);
    Vehicle* own = targetVehicle.Get();
    for (int i = 0; i < count; ++i) {
        // The parent lookup also recognises colliders on child objects of the vehicle.
        if (own && hits[i].collider->Object().GetComponentInParent<Vehicle>() == own) continue;
        snappedPathBlocked = true;
        return;
    }
}

void PathConnector::FollowTarget() {
    Vehicle* vehicle = targetVehicle.Get();
    if (!vehicle) return;
    Path* current = vehicle->CurrentPath();
    followVehicle = current && current->PathType() == Path::Type::Normal;
    engine::Vec3 heading;
    // A vehicle on no track at all is treated like one on a normal track: the connector stands at
    // its front.
    if (followVehicle || !current) {
        Object().transform.SetPosition(vehicle->FrontPosition());
        heading = vehicle->ForwardDirection();
    } else {
        // On a connector track: stand where it will join the track queued after it, facing
        // the way the vehicle will travel that track.
        engine::Vec3 end = current->GetPathPoints().GetPointAtDistanceFromEnd(0);
        Object().transform.SetPosition({end.x, end.y, 0});
        Path* queued = targetPathQueue ? targetPathQueue->LastAddedPath() : nullptr;
        if (queued) {
            PathPoints& points = queued->GetPathPoints();
            // Negative means not looked up yet. The time is found once and kept until SetTarget
            // sets it back to -1.
            if (_queuedPath_time < 0)
                _queuedPath_time = points.GetTimeAtPoint(Object().transform.Position());
            heading = points.GetDirectionAtIndex(points.TimeToIndex(_queuedPath_time));
            if (vehicle->MovementDirection() == Direction::Backward) heading = -heading;
        }
    }
    // A zero heading, as when nothing is queued, keeps the old rotation. Otherwise local +x is
    // turned onto the heading, which GetDirection then returns: (0,1) gives 90 degrees.
    if (heading.XY() != engine::Vec2{})
        Object().transform.SetRotation(
            engine::Quat::Euler(std::atan2(heading.y, heading.x) * RotationHelper::kRadToDeg));
}

// Not only when the lift is seen: a flick lifted in the frame that began the drag
// made this connector with the finger already up.
void PathConnector::Update() {
    const InputManager* input = InputManager::Instance();
    bool held = input ? input->AimHeld() : engine::Input::PointerHeld();
    if (canSnapPath && !held) MouseButtonUp();
}

void PathConnector::MouseButtonUp() {
    // Cleared first, so that neither another search nor a second release can follow.
    canSnapPath = false;
    FollowTarget();
    // The route's own step no longer redraws now, so this call brings the curve up to the final
    // position before listeners of the connection use it.
    if (DraggablePath* path = draggablePath.Get()) path->DelayedUpdate();
    // No new search is made here: the result of the last physics step decides. A drag that never
    // snapped ends without a connection.
    if (snappedPath && !snappedPathBlocked) {
        OnPathConnected.Raise(this);
        // Set after the event, so its listeners still read false, but before the despawn, because
        // the route's Removal reads it to decide whether the track stays.
        pathConnectedSuccessfully = true;
    }
    SpawnManager::Despawn(this);
}

void PathConnector::OnDestroy() {
    OnDelete.Raise();
}

}  // namespace game
