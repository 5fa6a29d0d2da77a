#pragma once

#include <array>
#include <memory>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "game/track/Path.h"
#include "game/track/PathNavigation.h"
#include "game/vehicles/IPathFollower.h"

namespace game {

// Drives its object along its current track: every physics step it eases the speed
// toward the wanted speed, steers toward the next sampled point through the body's
// velocity and turns the body along the way it goes.
class VehicleMovement : public engine::Component, public IPathFollower {
public:
    static constexpr float kRotationDamp = 15;

    float NeededSpeed = 0;
    float CurrentSpeed = 0;

    Path* CurrentPath() const override { return currentPath.Get(); }
    // Always builds a new navigation from where the object stands, even for the same track.
    void SetCurrentPath(Path* path) override;
    Direction CurrentDirection() const override { return currentDirection; }
    void SetCurrentDirection(Direction direction) override;
    int CurrentPathPointIndex() const override;
    engine::Event<>& OnPathCompleted() override { return onPathCompleted; }

    float MaxSpeed() const { return maxSpeed; }
    // A stopped vehicle stays stopped.
    void SetMaxSpeed(float speed);
    float Acceleration() const { return acceleration; }
    void SetAcceleration(float value) { acceleration = value; }
    bool IsMoving() const { return NeededSpeed != 0; }
    void StartMoving();
    void StopMoving();
    void ToggleMovement();
    // For a wreck: no speed, wanted or kept, and a body nothing can push; then off.
    void StopForGood();

    engine::Event<Path*> OnCurrentPathChange;
    engine::Event<> OnNormalPathCompleted;
    engine::Event<> OnSpeedChange;

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Vec3 NextDirection();
    void Completed(bool normalTrack);
    PathNavigation* Navigation() const {
        return current < 0 ? nullptr : navigations[current].get();
    }

    Direction currentDirection = Direction::Forward;
    engine::ObjectRef<Path> currentPath;
    // An end event may change the track from inside the navigation's own step, so the
    // new navigation takes a slot that is neither current nor running. Slots are
    // reused: changing track allocates nothing.
    std::array<std::unique_ptr<PathNavigation>, 3> navigations;
    int current = -1;
    int running = -1;
    engine::Event<> onPathCompleted;
    float maxSpeed = 2;
    float acceleration = 1;
    engine::Rigidbody2D* body = nullptr;
};

}  // namespace game
