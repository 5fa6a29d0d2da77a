/*
 * Waits for the player to connect a dragged route. Begin turns route drawing on and listens for
 * connectors as they spawn; each one is then watched until it connects. The first connection calls
 * Finish, which undoes the subscriptions before the base class announces the end.
 */
#include "game/tutorial/LearnDragging.h"

#include "engine/scene/SceneObject.h"
#include "game/routes/PathConnector.h"
#include "game/routes/VehiclePathConnectorHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialUI.h"
#include "game/tutorial/TutorialVehicleEffects.h"
#include "game/vehicles/Vehicle.h"

namespace game {

void LearnDragging::Begin(TutorialManager& manager) {
    TutorialState::Begin(manager);
    Vehicle* vehicle = manager.GetVehicle();
    if (TutorialUI* ui = manager.UI.Get()) ui->ShowNext();
    if (TutorialVehicleEffects* effects = manager.Effects.Get(); effects && vehicle)
        effects->PlayDragUpAnimation(vehicle);
    connectorHandler =
        vehicle ? vehicle->Object().GetComponent<VehiclePathConnectorHandler>() : nullptr;
    VehiclePathConnectorHandler* handler = connectorHandler.Get();
    // Without a handler no connector can be heard of, so the step only shows its instruction.
    if (!handler) return;
    handler->SetActive(true);
    spawned = handler->OnPathConnectorSpawn.Subscribe(
        manager, [this](PathConnector* connector) { ConnectorSpawned(connector); });
}

void LearnDragging::ConnectorSpawned(PathConnector* connector) {
    if (!connector) return;
    // The id is kept beside its connector, because Finish must unsubscribe from the ones that
    // never connected too.
    connected.emplace_back(connector, connector->OnPathConnected.Subscribe(
                                          *Manager, [this](PathConnector*) { Finish(); }));
}

void LearnDragging::Finish() {
    if (TutorialVehicleEffects* effects = Manager->Effects.Get()) effects->StopDragUpAnimation();
    if (VehiclePathConnectorHandler* handler = connectorHandler.Get())
        handler->OnPathConnectorSpawn.Unsubscribe(spawned);
    // A connector that no longer exists gives null here and is skipped.
    for (auto& [ref, id] : connected)
        if (PathConnector* connector = ref.Get()) connector->OnPathConnected.Unsubscribe(id);
    connected.clear();
    TutorialState::Finish();
}

}  // namespace game
