#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class Path;
class PathConnector;
class Vehicle;
class VehiclePathQueue;

// Turns the player's drag into a change of route: a drag makes a path connector, a
// connection queues the connector track and the target track, and a connector track
// the vehicle is done with fades and goes back to its pool.
class VehiclePathConnectorHandler : public engine::Component {
public:
    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }
    void CreatePathConnector();
    // The route being made is dropped (an aim cancelled).
    void DeleteLastPathConnector();

    engine::Event<PathConnector*> OnPathConnectorSpawn;

    void Start() override;

private:
    void AddPathToPathQueue(PathConnector& connector);
    void DeleteConnectorPath(Path* track);

    Vehicle* vehicle = nullptr;
    VehiclePathQueue* pathQueue = nullptr;
    engine::ObjectRef<PathConnector> lastPathConnector;
    bool active = true;
};

}  // namespace game
