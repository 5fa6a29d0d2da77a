#pragma once

#include "engine/scene/ObjectRef.h"

namespace game {

class Path;
class Vehicle;

// Shows an arrow at the end where the vehicle will come into the field, from 35
// points before it until it arrives; again only after a loop.
class VehicleIncomingArrowHandler {
public:
    static constexpr int kIncomingArrowsThreshold = 35;

    explicit VehicleIncomingArrowHandler(Vehicle& vehicle);
    void PhysicsStep();

private:
    void Reset();
    void Play();
    void StopIncomingArrowForCurrentPath();

    engine::ObjectRef<Vehicle> vehicle;
    bool active = true;
    int currentPathIndex = 0;
    engine::ObjectRef<Path> playingAnimationOnPath;
};

}  // namespace game
