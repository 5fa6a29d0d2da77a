#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "game/tutorial/TutorialState.h"

namespace game {

class VehiclePassengerCarrier;

// Step 5: fill the train; it ends when the last carriage is full.
class FinishTutorial : public TutorialState {
public:
    void Begin(TutorialManager& manager) override;
    void Finish() override;

private:
    engine::ObjectRef<VehiclePassengerCarrier> lastCarrier;
    engine::SubscriptionId full = 0;
};

}  // namespace game
