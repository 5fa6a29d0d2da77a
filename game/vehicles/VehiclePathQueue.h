#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "game/track/Path.h"
#include "game/vehicles/IPathFollower.h"

namespace game {

// The tracks a vehicle will take after its current one. A connector track throws
// away whatever was queued; a vehicle on a level track takes a new track at once.
class VehiclePathQueue : public engine::Component {
public:
    virtual engine::Event<Path*>& OnPathAdded() { return onPathAdded; }
    virtual engine::Event<Path*>& OnPathCompleted() { return onPathCompleted; }
    virtual engine::Event<Path*>& OnPathDeleted() { return onPathDeleted; }

    virtual void Add(Path* path);
    // Empties the queue, announcing each track thrown away.
    virtual void ResetQueue();
    std::vector<Path*> ToArray() const;
    Path* LastAddedPath() const { return lastAddedPath.Get(); }
    size_t QueuedCount() const { return queue.size(); }
    // Without copying the queue, for readers that run often.
    Path* QueuedAt(size_t index) const { return queue[index].Get(); }

    virtual IPathFollower* GetFollower();
    virtual void CheckIfNeedToReset(Path* addedPath);
    virtual void CheckIfToChangePath();
    virtual void ChangePath();
    virtual void CurrentPathCompleted();

    void Awake() override;

protected:
    IPathFollower* follower = nullptr;
    std::deque<engine::ObjectRef<Path>> queue;
    engine::SubscriptionId completedSubscription = 0;
    engine::SubscriptionId changeSubscription = 0;

private:
    engine::ObjectRef<Path> lastAddedPath;
    engine::Event<Path*> onPathAdded;
    engine::Event<Path*> onPathCompleted;
    engine::Event<Path*> onPathDeleted;
};

}  // namespace game
