/*
 * Draws the stretch a vehicle will drive after looping back, in stages held by two flags. At first
 * only the fading line shows; when the forward pulse finishes, updateLoopPulse lets the head run.
 * When the vehicle completes its loop, followVehicle moves the start of the route to the vehicle,
 * and PhysicsStep ends the pulse near the mark.
 */
#include "game/effects/LoopPulse.h"

#include "engine/scene/SceneObject.h"
#include "game/core/SpawnManager.h"
#include "game/effects/EndPointAnimatorHandler.h"
#include "game/effects/ForwardPulse.h"
#include "game/effects/PulseEffect.h"
#include "game/effects/VehiclePulseDrawer.h"
#include "game/passengers/GameColorType.h"
#include "game/track/Path.h"
#include "game/track/PathEndPoints.h"
#include "game/vehicles/Vehicle.h"

namespace game {

LoopPulse::LoopPulse(VehiclePulseDrawer& owner, ForwardPulse& forward)
    : drawer(owner), forwardPulse(forward) {}

void LoopPulse::CreateNew(Path& path) {
    Vehicle* vehicle = drawer.GetVehicle();
    auto* ends = path.Object().GetComponent<PathEndPoints>();
    if (!drawer.PulseTemplate || !vehicle || !ends) return;
    bool forward = vehicle->MovementDirection() == Direction::Forward;
    loopPath = &path;
    loopStartPosition = forward ? path.GetPathPoints().GetPointAtDistance(0)
                                : path.GetPathPoints().GetPointAtDistanceFromEnd(0);
    loopEndPoint = forward ? ends->LeftPosition() : ends->RightPosition();
    // Both stages start over here, before the subscriptions below that set them again.
    updateLoopPulse = followVehicle = false;
    // The forward pulse must already exist: its finish is what sets updateLoopPulse, and
    // DelayedUpdate gives this pulse no route until then.
    if (PulseEffect* head = forwardPulse.Instance())
        head->OnPulseFinished.Subscribe(drawer, [this] { updateLoopPulse = true; });

    PulseEffect* pulse = SpawnManager::Spawn(*drawer.PulseTemplate, loopStartPosition);
    pulseInstance = pulse;
    if (!pulse) return;
    if (GameColorType* color = drawer.GetColor()) pulse->SetColor(color->MyColor());
    if (auto* handler = path.Object().GetComponent<EndPointAnimatorHandler>()) {
        engine::ObjectRef<EndPointAnimatorHandler> shownOn(handler);
        engine::ObjectRef<Vehicle> shownFor(vehicle);
        handler->PlayCorrect(*vehicle);
        // The correct-exit mark counts its requests, so the PlayCorrect above needs this one
        // StopCorrect. It is tied to the pulse's deletion, when the handler or the vehicle may be
        // gone, hence the two references.
        pulse->OnPulseDelete.Subscribe(drawer, [shownOn, shownFor] {
            if (shownOn && shownFor) shownOn->StopCorrect(*shownFor);
        });
    }
    pulse->SetSpeed(kSpeed);
    BuildRoute();
    pulse->DrawFadingLine(points);
    vehicle->OnLoopCompleted().Unsubscribe(loopSubscription);
    loopSubscription =
        vehicle->OnLoopCompleted().Subscribe(drawer, [this] { followVehicle = true; });
}

// Up to and with the point nearest the entry mark.
void LoopPulse::BuildRoute() {
    points.Clear();
    Path* path = loopPath.Get();
    Vehicle* vehicle = drawer.GetVehicle();
    if (!path || !vehicle) return;
    engine::Vec3 from = followVehicle ? engine::Vec3(vehicle->Position()) : loopStartPosition;
    path->GetPathPoints().ToListFromToPosition(points, from, loopEndPoint, 0, -1, true);
}

void LoopPulse::DelayedUpdate() {
    PulseEffect* pulse = pulseInstance.Get();
    if (!updateLoopPulse || !pulse) return;
    BuildRoute();
    pulse->FollowPath(&points);
}

void LoopPulse::PhysicsStep() {
    Vehicle* vehicle = drawer.GetVehicle();
    // Until the vehicle has looped back, being near the mark must not end the pulse.
    if (!updateLoopPulse || !pulseInstance || !followVehicle || !vehicle || points.Count() == 0)
        return;
    engine::Vec3 last = points[points.Count() - 1];
    engine::Vec2 d = vehicle->Position() - last.XY();
    // Compares squared lengths, so the reach is about 0.32 units: at 0.3 away 0.09 passes, at 0.4
    // away 0.16 does not.
    if (d.SqrLength() < kArrivedSquared) Destroy();
}

void LoopPulse::Destroy() {
    SpawnManager::Despawn(pulseInstance.Get());
    pulseInstance.Reset();
}

}  // namespace game
