/*
 * Start wires the component to drag, queue, end-point and level-over events. A drag replaces the
 * previous connector with a new one at the vehicle's position; when that one reports a connection,
 * the queue is filled and a standing vehicle is set moving. Tracks the queue reports as completed
 * or deleted come back through DeleteConnectorPath, which despawns them after their fade.
 */
#include "game/routes/VehiclePathConnectorHandler.h"

#include "engine/scene/SceneObject.h"
#include "game/core/BasicSpawner.h"
#include "game/core/GameDebug.h"
#include "game/core/LevelState.h"
#include "game/core/SpawnManager.h"
#include "game/routes/DragMarker.h"
#include "game/routes/PathConnector.h"
#include "game/track/OptimizedPath.h"
#include "game/track/PathSpriteCreator.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleInputHandler.h"
#include "game/vehicles/VehiclePathQueue.h"
#include "game/vehicles/VehicleReachedEndPoint.h"

namespace game {

void VehiclePathConnectorHandler::Start() {
    vehicle = Object().GetComponent<Vehicle>();
    pathQueue = Object().GetComponent<VehiclePathQueue>();
    auto* input = Object().GetComponent<VehicleInputHandler>();
    auto* endWatcher = Object().GetComponent<VehicleReachedEndPoint>();
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) {
            // Without this a later drag would spawn a new connector after the level is over.
            active = false;
            DeleteLastPathConnector();
        });
    if (input)
        input->OnDrag.Subscribe(*this, [this] { CreatePathConnector(); });
    else
        GameDebug::ShowComponentNotFoundError<VehicleInputHandler>(this);
    if (pathQueue) {
        pathQueue->OnPathCompleted().Subscribe(*this, [this](Path* p) { DeleteConnectorPath(p); });
        pathQueue->OnPathDeleted().Subscribe(*this, [this](Path* p) { DeleteConnectorPath(p); });
    } else {
        GameDebug::ShowComponentNotFoundError<VehiclePathQueue>(this);
    }
    if (endWatcher)
        endWatcher->OnReachedEndPoint.Subscribe(*this, [this] { DeleteLastPathConnector(); });
    else
        GameDebug::ShowComponentNotFoundError<VehicleReachedEndPoint>(this);
    if (!vehicle) GameDebug::ShowComponentNotFoundError<Vehicle>(this);
}

void VehiclePathConnectorHandler::CreatePathConnector() {
    if (!active || !vehicle) return;
    // lastPathConnector holds a single reference, so the old connector has to go before the new
    // one overwrites it.
    DeleteLastPathConnector();
    const engine::TemplateBase* connectorTemplate = BasicSpawner::PathConnectorTemplate();
    if (!connectorTemplate) {
        GameDebug::ShowNullReferenceError("PathConnectorTemplate", this);
        return;
    }
    engine::SceneObject& object = SpawnManager::SpawnObject(
        *connectorTemplate, engine::Vec3(vehicle->Position()), engine::Quat::Identity(), nullptr);
    auto* connector = object.GetComponent<PathConnector>();
    if (!connector) return;
    lastPathConnector = connector;
    // The target and the connection handler are set before the spawn event, so its listeners get a
    // connector that already has its vehicle.
    connector->SetTarget(vehicle);
    connector->OnPathConnected.Subscribe(*this,
                                         [this](PathConnector* c) { AddPathToPathQueue(*c); });
    OnPathConnectorSpawn.Raise(connector);
}

// A connector track too short to drive becomes a direct change to the target track.
void VehiclePathConnectorHandler::AddPathToPathQueue(PathConnector& connector) {
    Path* snapped = connector.SnappedPath();
    Path* track = connector.ConnectorPath();
    if (!snapped || !track || !pathQueue) return;
    engine::Vec3 end = track->GetPathPoints().GetPointAtTime(1);
    engine::Vec3 d = connector.Object().transform.Position() - end;
    // The distance is squared, so the limit is about 0.32 units: 0.3 apart gives 0.09 and leads
    // straight to the snapped track, 0.4 gives 0.16 and the connector track is driven first.
    if (d.x * d.x + d.y * d.y + d.z * d.z > 0.1f) {
        pathQueue->Add(track);
    } else {
        pathQueue->ResetQueue();
        SpawnManager::Despawn(&track->Object());
    }
    pathQueue->Add(snapped);
    // The vehicle needs no null check here, because CreatePathConnector subscribes this handler
    // only after making sure it is set.
    if (!vehicle->IsMoving()) vehicle->StartMoving();
}

void VehiclePathConnectorHandler::DeleteConnectorPath(Path* track) {
    // Snapped tracks go through the same queue and are reported here too, but they belong to the
    // level and must stay.
    if (!track || track->PathType() != Path::Type::Connector) return;
    auto* sprite = track->Object().GetComponent<PathSpriteCreator>();
    // The object has to last as long as its fade, so the despawn waits for that duration; without
    // a sprite the delay is 0.
    float delay = sprite ? sprite->GetFadeDuration() : 0;
    if (sprite) sprite->FadeOut();
    if (auto* marker = track->Object().GetComponentInChildren<DragMarker>(true)) marker->Hide();
    SpawnManager::Despawn(&track->Object(), delay);
}

void VehiclePathConnectorHandler::DeleteLastPathConnector() {
    if (PathConnector* connector = lastPathConnector.Get()) SpawnManager::Despawn(connector);
}

}  // namespace game
