#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "game/tutorial/TutorialState.h"

namespace game {

class VehicleInputHandler;
class VehiclePathConnectorHandler;

// Step 1: tap the train to stop it. No routes may be drawn yet.
class LearnStopping : public TutorialState {
public:
    void Prepare(TutorialManager& manager) override;
    void Begin(TutorialManager& manager) override;
    void Finish() override;

private:
    engine::ObjectRef<VehiclePathConnectorHandler> connectorHandler;
    engine::ObjectRef<VehicleInputHandler> inputHandler;
    engine::SubscriptionId tapped = 0;
};

}  // namespace game
