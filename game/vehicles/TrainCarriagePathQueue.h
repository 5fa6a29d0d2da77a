#pragma once

#include <deque>

#include "game/vehicles/VehiclePathQueue.h"

namespace game {

// A carriage's share of its train's route: every track the engine took, with the
// point index at which it switched. The carriage switches when it gets there.
class TrainCarriagePathQueue : public VehiclePathQueue {
public:
    static constexpr int kChangePathRangeMax = 5;

    using VehiclePathQueue::Add;
    void Add(Path* path, int index);
    int ChangeOnIndex() const { return changeOnIndex; }
    void SetChangeOnIndex(int index) { changeOnIndex = index; }
    IPathFollower* Follower() const { return follower; }

    void ChangePath() override;
    void ResetQueue() override;

    void Awake() override;
    void FixedUpdate() override;

private:
    std::deque<int> changeOnIndexQueue;
    int changeOnIndex = -1;
};

}  // namespace game
