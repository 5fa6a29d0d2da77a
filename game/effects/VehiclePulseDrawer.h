#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Template.h"
#include "game/effects/ForwardPulse.h"
#include "game/effects/LoopPulse.h"

namespace game {

class GameColorType;
class Path;
class PulseEffect;
class SlowUpdate;
class Vehicle;
class VehiclePathQueue;

// On a vehicle's root: a pulse along the new route each time the player connects it
// to a level track, refreshed five times a second while the vehicle drives.
class VehiclePulseDrawer : public engine::Component {
public:
    static constexpr float kRefreshSeconds = 0.2f;

    const engine::Template<PulseEffect>* PulseTemplate = nullptr;
    engine::Event<> OnPulseSpawn;

    Vehicle* GetVehicle() const { return vehicle.Get(); }
    GameColorType* GetColor() const { return colorType; }
    VehiclePathQueue* GetPathQueue() const { return queue; }
    ForwardPulse* Forward() { return forwardPulse ? &*forwardPulse : nullptr; }
    LoopPulse* Loop() { return loopPulse ? &*loopPulse : nullptr; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void PathAdded(Path* path);
    void DelayedUpdate();
    void DeletePulses();

    engine::ObjectRef<Vehicle> vehicle;
    VehiclePathQueue* queue = nullptr;
    GameColorType* colorType = nullptr;
    engine::ObjectRef<SlowUpdate> slowUpdate;
    std::optional<ForwardPulse> forwardPulse;
    std::optional<LoopPulse> loopPulse;
};

}  // namespace game
