/*
 * Feeds tracks to the follower one by one: Add puts them at the back, and the follower's
 * completion event takes the next from the front. The queue holds references, so a track may
 * vanish while waiting and is then passed over.
 */
#include "game/vehicles/VehiclePathQueue.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/vehicles/VehicleMovement.h"

namespace game {

void VehiclePathQueue::Awake() {
    queue.clear();
    follower = GetFollower();
    if (!follower) {
        engine::Log::Error("Vehicle Movement Is Not Attached. Deactivating");
        SetEnabled(false);
        return;
    }
    // The report is subscribed ahead of the change because it reads the follower's current track,
    // which ChangePath replaces.
    completedSubscription =
        follower->OnPathCompleted().Subscribe(*this, [this] { CurrentPathCompleted(); });
    changeSubscription = follower->OnPathCompleted().Subscribe(*this, [this] { ChangePath(); });
}

IPathFollower* VehiclePathQueue::GetFollower() {
    return Object().GetComponent<VehicleMovement>();
}

void VehiclePathQueue::Add(Path* path) {
    if (!path) return;
    // The reset must come before the new track goes in, or a connector would throw itself away.
    CheckIfNeedToReset(path);
    queue.emplace_back(path);
    CheckIfToChangePath();
    OnPathAdded().Raise(path);
    lastAddedPath = path;
}

void VehiclePathQueue::ResetQueue() {
    if (OnPathDeleted().SubscriberCount() == 0) {
        queue.clear();
        return;
    }
    while (!queue.empty()) {
        Path* path = queue.front().Get();
        // Taken out before the event, so listeners see a queue without it.
        queue.pop_front();
        if (path) OnPathDeleted().Raise(path);
    }
}

std::vector<Path*> VehiclePathQueue::ToArray() const {
    // Vanished tracks are left out, so the result can be shorter than QueuedCount.
    std::vector<Path*> paths;
    for (const auto& ref : queue)
        if (Path* p = ref.Get()) paths.push_back(p);
    return paths;
}

void VehiclePathQueue::CheckIfNeedToReset(Path* addedPath) {
    if (addedPath->PathType() == Path::Type::Connector) ResetQueue();
}

void VehiclePathQueue::CheckIfToChangePath() {
    Path* current = follower ? follower->CurrentPath() : nullptr;
    if (current && current->PathType() == Path::Type::Normal) ChangePath();
}

void VehiclePathQueue::ChangePath() {
    // An empty queue leaves the follower on its present track.
    while (!queue.empty()) {
        Path* next = queue.front().Get();
        queue.pop_front();
        if (!next) continue;  // a queued track that is gone is skipped
        follower->SetCurrentPath(next);
        return;
    }
}

void VehiclePathQueue::CurrentPathCompleted() {
    OnPathCompleted().Raise(follower ? follower->CurrentPath() : nullptr);
}

}  // namespace game
