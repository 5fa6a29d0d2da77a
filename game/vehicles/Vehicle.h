#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/core/ISpawnable.h"
#include "game/track/Direction.h"

namespace game {

class Path;
class VehicleMovement;
class IPathFollower;

// The base of every vehicle: its cruising speed and acceleration, handed to its
// movement; it starts moving on its first frame and announces its death in a crash.
class Vehicle : public engine::Component, public ISpawnable {
public:
    float Speed = 2;
    float Acceleration = 1;

    SpawnType Spawning() const override { return SpawnType::Runtime; }
    virtual engine::Vec2 Position() const;
    virtual engine::Vec2 ForwardDirection() const;
    // Half a unit ahead of the centre.
    virtual engine::Vec2 FrontPosition() const;
    virtual bool IsMoving() const;
    virtual float MaxSpeed() const;
    virtual float MaxAcceleration() const;
    virtual Path* CurrentPath() const;
    virtual void SetCurrentPath(Path* path);
    virtual Direction MovementDirection() const;
    virtual void SetMovementDirection(Direction direction);
    // The movement's speed change, and its finishing of a level track.
    virtual engine::Event<>& OnToggleMovement();
    virtual engine::Event<>& OnLoopCompleted();
    engine::Event<>& OnVehicleDead() { return onVehicleDead; }

    virtual void UpdateSpeed(float speed);
    virtual void UpdateAcceleration(float acceleration);
    virtual void ToggleMovement();
    virtual void StartMoving();
    virtual void StopMoving();

    IPathFollower* Follower() const;
    VehicleMovement* Movement() const { return movement; }
    // Once: raises OnVehicleDead, forgets its listeners and switches the vehicle off.
    void VehicleDead();

    void Awake() override;
    void Start() override;

protected:
    VehicleMovement* movement = nullptr;

private:
    engine::Event<> onVehicleDead;
    engine::Event<> noMovement;  // what the event accessors give without a movement
    bool dead = false;
};

}  // namespace game
