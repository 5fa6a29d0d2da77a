#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class Vehicle;

// A light tap when its vehicle starts or stops, a heavy one when it crashes. Disabled
// (the menu's decorative trains) it subscribes to nothing.
class VehicleHapticHandler : public engine::Component {
public:
    bool Active() const { return Enabled(); }

    void Start() override;

protected:
    virtual void AddEvents();
    Vehicle* GetVehicle() const { return vehicle.Get(); }

private:
    engine::ObjectRef<Vehicle> vehicle;
};

}  // namespace game
