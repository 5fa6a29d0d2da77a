#include "game/vehicles/TrainCarriagePathQueue.h"

namespace game {

void TrainCarriagePathQueue::Awake() {
    VehiclePathQueue::Awake();
    // A carriage never switches because its own track ended: it switches by index.
    if (follower) follower->OnPathCompleted().Unsubscribe(changeSubscription);
}

void TrainCarriagePathQueue::Add(Path* path, int index) {
    if (!path) return;
    queue.emplace_back(path);
    changeOnIndexQueue.push_back(index);
    if (changeOnIndex == -1) {
        changeOnIndex = changeOnIndexQueue.front();
        changeOnIndexQueue.pop_front();
    }
}

// The window covers the switch index and the four points after it in the direction
// of travel, so a carriage that passed several points in one step still switches.
void TrainCarriagePathQueue::FixedUpdate() {
    if (changeOnIndex == -1 || !follower) return;
    int p = follower->CurrentPathPointIndex();
    int c = changeOnIndex;
    Path* track = follower->CurrentPath();
    bool backward = track && track->PathType() == Path::Type::Normal &&
                    follower->CurrentDirection() == Direction::Backward;
    bool due = backward ? (c - (kChangePathRangeMax - 1) <= p && p <= c)
                        : (c <= p && p <= c + (kChangePathRangeMax - 1));
    if (due) ChangePath();
}

void TrainCarriagePathQueue::ChangePath() {
    VehiclePathQueue::ChangePath();
    if (changeOnIndexQueue.empty()) {
        changeOnIndex = -1;
        return;
    }
    changeOnIndex = changeOnIndexQueue.front();
    changeOnIndexQueue.pop_front();
}

void TrainCarriagePathQueue::ResetQueue() {
    VehiclePathQueue::ResetQueue();
    changeOnIndexQueue.clear();
    changeOnIndex = -1;
}

}  // namespace game
