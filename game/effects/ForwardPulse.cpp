/*
 * Spawns a pulse at the drawer and lays out its route as one list of points: the rest of the
 * current track, then the queued tracks. The pulse keeps a pointer to that list, so DelayedUpdate
 * refills it in place while the pulse lives. The pulse goes when the vehicle reports a completed
 * loop or the owner calls Destroy.
 */
#include "game/effects/ForwardPulse.h"

#include "engine/scene/SceneObject.h"
#include "game/core/SpawnManager.h"
#include "game/effects/PulseEffect.h"
#include "game/effects/VehiclePulseDrawer.h"
#include "game/passengers/GameColorType.h"
#include "game/track/Path.h"
#include "game/vehicles/IPathFollower.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehiclePathQueue.h"

namespace game {

ForwardPulse::ForwardPulse(VehiclePulseDrawer& owner) : drawer(owner) {}

void ForwardPulse::CreateNew() {
    Vehicle* vehicle = drawer.GetVehicle();
    if (!drawer.PulseTemplate || !vehicle) return;
    PulseEffect* pulse =
        SpawnManager::Spawn(*drawer.PulseTemplate, drawer.Object().transform.Position());
    pulseInstance = pulse;
    if (!pulse) return;
    if (GameColorType* color = drawer.GetColor()) pulse->SetColor(color->MyColor());
    BuildRoute();
    pulse->FollowPath(&points);
    pulse->DrawFadingLine(points);
    // Dropping the earlier subscription first keeps a repeated CreateNew from stacking handlers on
    // the same vehicle.
    vehicle->OnLoopCompleted().Unsubscribe(loopSubscription);
    loopSubscription = vehicle->OnLoopCompleted().Subscribe(drawer, [this] { Destroy(); });
}

// Each queued track from the point nearest the end of the one before it.
void ForwardPulse::BuildRoute() {
    points.Clear();
    Vehicle* vehicle = drawer.GetVehicle();
    Path* current = vehicle ? vehicle->CurrentPath() : nullptr;
    if (!current || !vehicle->Follower()) return;
    bool backward = vehicle->MovementDirection() == Direction::Backward;
    int index = vehicle->Follower()->CurrentPathPointIndex();
    // Only a Normal track is walked backward; other types take the forward call even when the
    // vehicle moves backward.
    if (current->PathType() == Path::Type::Normal && backward)
        current->GetPathPoints().ToListFromIndexBackward(points, index, 0);
    else
        current->GetPathPoints().ToListFromIndex(points, index, 0);
    VehiclePathQueue* queue = drawer.GetPathQueue();
    if (!queue) return;
    Path* before = current;
    for (size_t i = 0; i < queue->QueuedCount(); ++i) {
        Path* track = queue->QueuedAt(i);
        // A null entry adds nothing and leaves the previous track in place: with A, null, C
        // queued, C is joined to the end of A.
        if (!track) continue;
        engine::Vec3 join = before->GetPathPoints().GetPointAtDistanceFromEnd(0);
        if (track->PathType() == Path::Type::Normal && backward)
            track->GetPathPoints().ToListFromPositionBackward(points, join, 3, true);
        else
            track->GetPathPoints().ToListFromPosition(points, join, 3, true);
        before = track;
    }
}

void ForwardPulse::DelayedUpdate() {
    PulseEffect* pulse = pulseInstance.Get();
    if (!pulse) return;
    BuildRoute();
    pulse->FollowPath(&points);
}

void ForwardPulse::Destroy() {
    SpawnManager::Despawn(pulseInstance.Get());
    pulseInstance.Reset();
}

}  // namespace game
