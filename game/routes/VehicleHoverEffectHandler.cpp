/*
 * Follows the route being dragged and keeps the hover animation on the track it is snapped to. The
 * vehicle's connector handler announces a new connector, Watch starts polling its snapped track,
 * and PhysicsStep ticks that poll; a change reaches PlayHoverEffect with both the new and the old
 * track.
 */
#include "game/routes/VehicleHoverEffectHandler.h"

#include "engine/scene/SceneObject.h"
#include "game/routes/EndPointAnimator.h"
#include "game/routes/PathConnector.h"
#include "game/routes/VehiclePathConnectorHandler.h"
#include "game/track/Path.h"
#include "game/vehicles/Vehicle.h"

namespace game {

VehicleHoverEffectHandler::VehicleHoverEffectHandler(Vehicle& v) : vehicle(&v) {
    if (auto* handler = v.Object().GetComponent<VehiclePathConnectorHandler>())
        handler->OnPathConnectorSpawn.Subscribe(v, [this](PathConnector* c) { Watch(*c); });
}

void VehicleHoverEffectHandler::Watch(PathConnector& connector) {
    // The poll can outlast the connector, so it goes through a reference that is tested on each
    // read; a connector that is gone counts as no track.
    engine::ObjectRef<PathConnector> watched(&connector);
    snappedPathChanged.StartWatching(
        [watched] { return engine::ObjectRef<Path>(watched ? watched->SnappedPath() : nullptr); },
        [this](const engine::ObjectRef<Path>& now, const engine::ObjectRef<Path>& before) {
            PlayHoverEffect(now.Get(), before.Get());
        },
        engine::ObjectRef<Path>());
    Vehicle* owner = vehicle.Get();
    if (!owner) return;
    // No tick reports the loss of the last track once polling stops, so its hover is ended here by
    // hand.
    connector.OnDelete.Subscribe(*owner, [this, watched] {
        snappedPathChanged.Stop();
        if (watched) PlayHoverEffect(nullptr, watched->SnappedPath());
    });
}

void VehicleHoverEffectHandler::PhysicsStep() {
    snappedPathChanged.Tick();
}

void VehicleHoverEffectHandler::PlayHoverEffect(Path* now, Path* before) {
    Vehicle* v = vehicle.Get();
    if (!v) return;
    if (now)
        if (auto* animator = now->Object().GetComponent<EndPointAnimator>())
            animator->PlayHover(*v);
    if (before)
        if (auto* animator = before->Object().GetComponent<EndPointAnimator>())
            animator->StopHover(*v);
}

}  // namespace game
