#pragma once

#include <optional>

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Template.h"
#include "game/core/GameLayers.h"
#include "game/core/ISpawnable.h"
#include "game/routes/PathSearcher.h"
#include "game/track/Path.h"
#include "game/vehicles/Vehicle.h"

namespace game {

class DraggablePath;
class GameColorType;
class Path;
class Vehicle;
class VehiclePathQueue;

// Lives while the player drags from a vehicle: it stands at the vehicle's front and,
// every physics step, finds the track under the finger, the join point and whether the
// way is blocked. Released on a free, snapped track, it announces the connection.
class PathConnector : public engine::Component, public ISpawnable {
public:
    const engine::Template<DraggablePath>* draggablePathTemplate = nullptr;
    unsigned PathMask = GameLayers::Mask(GameLayers::Track);
    unsigned BlockageCheckLayer = 0;
    float AngleLimit = 90;
    float DistanceThreshold = 0.5f;
    float PathBlockedSearchRadius = 0.5f;

    SpawnType Spawning() const override { return SpawnType::Runtime; }

    void SetTarget(Vehicle* vehicle);
    Vehicle* TargetVehicle() const { return targetVehicle.Get(); }
    GameColorType* TargetVehicleColor() const { return targetVehicleColor; }
    VehiclePathQueue* TargetPathQueue() const { return targetPathQueue; }
    Path* SnappedPath() const { return snappedPath.Get(); }
    engine::Vec3 SnappedPathHitPoint() const { return snappedPathHitPoint; }
    bool SnappedPathBlocked() const { return snappedPathBlocked; }
    void SetSnappedPathBlocked(bool value) { snappedPathBlocked = value; }
    bool PathConnectedSuccessfully() const { return pathConnectedSuccessfully; }
    bool CanSnapPath() const { return canSnapPath; }
    Path* ConnectorPath() const;
    // Its local +x axis: the way the route leaves.
    engine::Vec3 GetDirection() const;

    engine::Event<PathConnector*> OnPathConnected;
    engine::Event<> OnDelete;
    // The route being drawn snapped onto a track; snapping off and back onto the same
    // track is no news.
    engine::Event<Path*> OnSnappedOntoTrack;

    // A connector handed out again starts with no track behind it.
    void OnEnable() override { announcedPath.Reset(); }
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SnapOnNearestPath();
    void CheckIfPathBlocked();
    void FollowTarget();
    void MouseButtonUp();

    engine::ObjectRef<Vehicle> targetVehicle;
    GameColorType* targetVehicleColor = nullptr;
    VehiclePathQueue* targetPathQueue = nullptr;
    engine::ObjectRef<Path> snappedPath;
    engine::ObjectRef<Path> announcedPath;
    engine::Vec3 snappedPathHitPoint;
    bool snappedPathBlocked = false;
    bool pathConnectedSuccessfully = false;
    bool followVehicle = true;
    bool canSnapPath = false;
    engine::ObjectRef<DraggablePath> draggablePath;
    std::optional<PathSearcher> searcher;
    float _queuedPath_time = -1;
};

}  // namespace game
