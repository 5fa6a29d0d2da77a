#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class Vehicle;

// A drag hand: stands on its train, turned to show which way to drag, and stays where
// it was once the train is gone or dead.
class DragOnVehicle : public engine::Component {
public:
    engine::ObjectRef<Vehicle> Target;
    float Angle = 45;  // degrees

    void FadeOut(float time);
    void FixedUpdate() override;
};

}  // namespace game
