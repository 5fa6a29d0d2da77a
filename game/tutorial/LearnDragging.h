#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "game/tutorial/TutorialState.h"

namespace game {

class PathConnector;
class VehiclePathConnectorHandler;

// Step 3: drag a route from the train's front onto the other track. The first
// connector that connects ends the step.
class LearnDragging : public TutorialState {
public:
    void Begin(TutorialManager& manager) override;
    void Finish() override;

private:
    void ConnectorSpawned(PathConnector* connector);

    engine::ObjectRef<VehiclePathConnectorHandler> connectorHandler;
    engine::SubscriptionId spawned = 0;
    // Connectors are pooled: each subscription goes at the step's end, or a reused
    // connector would end a later step.
    std::vector<std::pair<engine::ObjectRef<PathConnector>, engine::SubscriptionId>> connected;
};

}  // namespace game
