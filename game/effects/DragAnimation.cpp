/*
 * Plays the drag icon's animations from the life of a route connector. Each connector the handler
 * spawns replaces the one followed before and starts the hold; its connected event plays the
 * success, and its deletion or the vehicle's death plays the release. One flag keeps hold and
 * release paired, and the subscription ids are kept so that an old connector can be let go.
 */
#include "game/effects/DragAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/effects/VehicleUIAnimation.h"
#include "game/routes/PathConnector.h"
#include "game/routes/VehiclePathConnectorHandler.h"
#include "game/vehicles/Vehicle.h"

namespace game {

// The handlers capture this object but are subscribed under the UI component, so it must not move
// or go while they live.
DragAnimation::DragAnimation(VehicleUIAnimation& ui, Vehicle* vehicle) : vehicleUI(ui) {
    engine::SceneObject* icon = ui.SpawnIcon(ui.DragAnimatorTemplate);
    dragObject = icon;
    if (icon) animator = icon->GetComponent<engine::Animator>();
    if (auto* handler = ui.Object().GetComponent<VehiclePathConnectorHandler>())
        handler->OnPathConnectorSpawn.Subscribe(ui, [this](PathConnector* c) {
            if (c) NewConnector(*c);
        });
    if (vehicle) vehicle->OnVehicleDead().Subscribe(ui, [this] { Release(); });
}

PathConnector* DragAnimation::Connector() const {
    return connector.Get();
}

void DragAnimation::NewConnector(PathConnector& c) {
    // The old connector has to be dropped before its reference and ids are overwritten, or its
    // handlers could no longer be removed.
    Forget();
    // A connector that arrives while the hold is on does not restart the animation.
    if (!animationPlaying) {
        if (animator) animator->Play("Hold");
        animationPlaying = true;
    }
    connector = &c;
    deleteSubscription = c.OnDelete.Subscribe(vehicleUI, [this] {
        Release();
        Forget();
    });
    connectedSubscription =
        c.OnPathConnected.Subscribe(vehicleUI, [this](PathConnector*) { Success(); });
}

// Runs once per hold: if the vehicle dies first, the connector's later deletion finds the flag
// cleared and does not play the release again.
void DragAnimation::Release() {
    if (!animationPlaying) return;
    if (animator) animator->Play("Release");
    animationPlaying = false;
}

// Leaves the playing flag set, so the connector's deletion still brings the release.
void DragAnimation::Success() {
    if (animator) animator->Play("Success");
}

// A connector may be reused from a pool by another vehicle: what this one listened
// to on it goes when it is deleted.
void DragAnimation::Forget() {
    if (PathConnector* c = connector.Get()) {
        c->OnDelete.Unsubscribe(deleteSubscription);
        c->OnPathConnected.Unsubscribe(connectedSubscription);
    }
    connector.Reset();
}

}  // namespace game
