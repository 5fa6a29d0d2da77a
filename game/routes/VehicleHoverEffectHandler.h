#pragma once

#include "engine/scene/ObjectRef.h"
#include "game/core/InvokeOnChange.h"

namespace game {

class Path;
class PathConnector;
class Vehicle;

// Highlights the end of whatever track the vehicle's drag is snapped to.
class VehicleHoverEffectHandler {
public:
    explicit VehicleHoverEffectHandler(Vehicle& vehicle);
    void PhysicsStep();

private:
    void Watch(PathConnector& connector);
    void PlayHoverEffect(Path* now, Path* before);

    engine::ObjectRef<Vehicle> vehicle;
    InvokeOnChange<engine::ObjectRef<Path>> snappedPathChanged;
};

}  // namespace game
