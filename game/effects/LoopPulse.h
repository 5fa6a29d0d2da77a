#pragma once

#include "engine/math/Vec3.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/PerformantList.h"
#include "game/effects/PulseEffect.h"
#include "game/track/Direction.h"

namespace game {

class ForwardPulse;
class Path;
class VehiclePulseDrawer;

// On a target track that loops: the stretch the vehicle drives after looping back,
// from the track's start to its entry mark. It waits for the forward pulse, follows
// the vehicle once it has looped back, and goes when the vehicle reaches the mark.
class LoopPulse {
public:
    static constexpr int kCapacity = 2000;
    static constexpr float kSpeed = 1.5f;
    static constexpr float kArrivedSquared = 0.1f;

    LoopPulse(VehiclePulseDrawer& drawer, ForwardPulse& forwardPulse);
    void CreateNew(Path& path);
    void Destroy();
    void DelayedUpdate();
    void PhysicsStep();
    PulseEffect* Instance() const { return pulseInstance.Get(); }
    bool Updating() const { return updateLoopPulse; }
    bool FollowsVehicle() const { return followVehicle; }

private:
    void BuildRoute();

    VehiclePulseDrawer& drawer;
    ForwardPulse& forwardPulse;
    PerformantList<engine::Vec3> points{kCapacity};
    engine::ObjectRef<PulseEffect> pulseInstance;
    engine::ObjectRef<Path> loopPath;
    engine::Vec3 loopStartPosition;
    engine::Vec3 loopEndPoint;
    bool updateLoopPulse = false;
    bool followVehicle = false;
    engine::SubscriptionId loopSubscription = 0;
};

}  // namespace game
