#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class Vehicle;

// The tap hand: stands on its train, and stays where it was once the train is gone
// or dead.
class TapOnVehicle : public engine::Component {
public:
    engine::ObjectRef<Vehicle> Target;

    void FadeOut(float time);
    void FixedUpdate() override;
};

}  // namespace game
