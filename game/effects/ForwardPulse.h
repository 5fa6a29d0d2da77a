#pragma once

#include "engine/math/Vec3.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/PerformantList.h"
#include "game/effects/PulseEffect.h"

namespace game {

class VehiclePulseDrawer;

// The pulse from the vehicle along its current track and every queued one to the
// end of the last.
class ForwardPulse {
public:
    static constexpr int kCapacity = 2000;

    explicit ForwardPulse(VehiclePulseDrawer& drawer);
    void CreateNew();
    void Destroy();
    void DelayedUpdate();
    PulseEffect* Instance() const { return pulseInstance.Get(); }
    const PerformantList<engine::Vec3>& Points() const { return points; }

private:
    void BuildRoute();

    VehiclePulseDrawer& drawer;
    engine::ObjectRef<PulseEffect> pulseInstance;
    PerformantList<engine::Vec3> points{kCapacity};
    engine::SubscriptionId loopSubscription = 0;
};

}  // namespace game
