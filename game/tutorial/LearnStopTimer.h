#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "game/tutorial/TutorialState.h"

namespace game {

class Vehicle;
class VehiclePathConnectorHandler;

// Step 2: a stopped train sets off again by itself, or at the next tap.
class LearnStopTimer : public TutorialState {
public:
    void Begin(TutorialManager& manager) override;
    void Finish() override;

private:
    engine::ObjectRef<VehiclePathConnectorHandler> connectorHandler;
    engine::ObjectRef<Vehicle> vehicle;
    engine::SubscriptionId toggled = 0;
};

}  // namespace game
