#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "game/tutorial/TutorialState.h"

namespace game {

class Path;
class Station;
class VehiclePassengerCarrier;
class VehiclePathQueue;

// Step 4: the station appears once the train finishes a track; it ends when the
// station is empty. A hand shows the drag back until the player has drawn a route.
class LearnPassengerSystem : public TutorialState {
public:
    static constexpr int kCarrierCapacity = 5;

    void Prepare(TutorialManager& manager) override;
    void Begin(TutorialManager& manager) override;
    void Finish() override;

private:
    void PathCompleted();
    void PathAdded();

    engine::ObjectRef<Station> tutorialStation;
    engine::ObjectRef<VehiclePathQueue> pathQueue;
    engine::SubscriptionId completed = 0, added = 0, emptied = 0;
    int pathCreatedCount = 0;
};

}  // namespace game
