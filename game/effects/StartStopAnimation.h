#pragma once

#include "engine/scene/ObjectRef.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class Vehicle;
class VehicleUIAnimation;

// The icon a tap shows: "Start" when the tap has stopped the vehicle, "Stop" when it
// has set it off.
class StartStopAnimation {
public:
    StartStopAnimation(VehicleUIAnimation& vehicleUI, Vehicle* vehicle);
    bool Active() const { return active; }
    engine::SceneObject* Icon() const { return tapObject.Get(); }

private:
    void Toggled();

    engine::ObjectRef<Vehicle> vehicle;
    engine::ObjectRef<engine::SceneObject> tapObject;
    engine::ObjectRef<engine::Animator> animator;
    bool active = false;
};

}  // namespace game
