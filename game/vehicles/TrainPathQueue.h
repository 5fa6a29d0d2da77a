#pragma once

#include <vector>

#include "game/vehicles/TrainCarriagePathQueue.h"
#include "game/vehicles/VehiclePathQueue.h"

namespace game {

class Train;
class TrainCarriage;

// The engine's queue. Every track the engine takes is handed on to each carriage
// with the engine's index at the junction; the train reports a track finished only
// when its last carriage has finished it.
class TrainPathQueue : public VehiclePathQueue {
public:
    engine::Event<Path*>& OnPathCompleted() override;
    IPathFollower* GetFollower() override;
    void ChangePath() override;

    size_t CarriageQueueCount() const { return carriageList.size(); }

    void Awake() override;

private:
    void CarriageAdded(TrainCarriage& carriage);

    Train* train = nullptr;
    std::vector<TrainCarriagePathQueue*> carriageList;
    engine::Event<Path*> onPathCompleted;  // holds the subscribers until a carriage exists
};

}  // namespace game
