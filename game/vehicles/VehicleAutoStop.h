#pragma once

#include "engine/scene/Component.h"

namespace game {

class Vehicle;
class VehicleDetection;
class VehicleReachedEndPoint;
class VehicleReachedStartPoint;

// Outside the field (before the entry mark, after the exit mark, after the level) a
// train stops for a vehicle ahead and starts again when the way is clear; inside it,
// the player alone keeps trains apart.
class VehicleAutoStop : public engine::Component {
public:
    bool Active = true;
    bool VehicleCrashed = false;

    void Start() override;

protected:
    virtual void LoadComponents();
    virtual void AddDeactivateEvents();
    void SubscribeToVehicle();
    virtual void VehicleDetected();
    virtual void VehicleGone();
    virtual void ToggledVehicle();

    Vehicle* vehicle = nullptr;
    VehicleDetection* detection = nullptr;
    VehicleReachedEndPoint* endPointChecker = nullptr;
    VehicleReachedStartPoint* startPointChecker = nullptr;
};

}  // namespace game
