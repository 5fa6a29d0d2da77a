/*
 * Passes the engine's route down to the carriages. Each new carriage gets its own queue, and
 * whenever the engine changes track, that track and the engine's point index are added to all of
 * them. Completion is reported through the rearmost queue, so subscribers are moved along as the
 * train grows.
 */
#include "game/vehicles/TrainPathQueue.h"

#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"
#include "game/vehicles/TrainCarriageManager.h"
#include "game/vehicles/VehicleMovement.h"

namespace game {

void TrainPathQueue::Awake() {
    carriageList.reserve(5);
    VehiclePathQueue::Awake();
    if (!follower) return;
    // The engine finishing a track is not reported; its last carriage finishing it is.
    follower->OnPathCompleted().Unsubscribe(completedSubscription);
    train = Object().GetComponent<Train>();
    // The manager is created in Train::Awake, which must therefore run before this one.
    if (!train || !train->CarriageManager()) {
        GameDebug::ShowComponentNotFoundError<Train>(this);
        return;
    }
    // Subscribed in Awake because the carriages are made in Train::Start; a later subscription
    // would miss them.
    train->CarriageManager()->OnTrainCarriageAdded.Subscribe(
        *this, [this](TrainCarriage* carriage) { CarriageAdded(*carriage); });
}

IPathFollower* TrainPathQueue::GetFollower() {
    return Object().GetComponentInChildren<VehicleMovement>(true);
}

engine::Event<Path*>& TrainPathQueue::OnPathCompleted() {
    return carriageList.empty() ? onPathCompleted : carriageList.back()->OnPathCompleted();
}

void TrainPathQueue::ChangePath() {
    if (!queue.empty()) {
        // Track and index are read before the base class makes the switch. If the engine switches
        // at index 12 going forward, a carriage switches once its own index is between 12 and 16.
        Path* next = queue.front().Get();
        int junction = follower->CurrentPathPointIndex();
        for (TrainCarriagePathQueue* carriage : carriageList) carriage->Add(next, junction);
    }
    VehiclePathQueue::ChangePath();
}

void TrainPathQueue::CarriageAdded(TrainCarriage& carriage) {
    auto& added = carriage.Object().AddComponent<TrainCarriagePathQueue>();
    // Must come before the push: OnPathCompleted() still names the previous last queue, or the
    // train's own event for the first carriage. Afterwards it would name the new queue itself and
    // the old subscribers would be left behind.
    OnPathCompleted().MoveSubscribersTo(added.OnPathCompleted());
    carriageList.push_back(&added);
}

}  // namespace game
