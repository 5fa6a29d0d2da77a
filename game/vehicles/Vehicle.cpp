/*
 * Puts one front on a vehicle's movement: speed, direction, path and motion orders are passed to
 * the movement component found in Awake. Without that component, orders do nothing and questions
 * are answered from the vehicle's own fields or defaults. Death is final and is announced once.
 */
#include "game/vehicles/Vehicle.h"

#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/vehicles/VehicleMovement.h"

namespace game {

void Vehicle::Awake() {
    movement = Object().GetComponent<VehicleMovement>();
    if (!movement) {
        GameDebug::ShowComponentNotFoundError<VehicleMovement>(this);
        return;
    }
    // Values set through UpdateSpeed or UpdateAcceleration before this point were kept in the
    // fields and take effect here.
    movement->SetMaxSpeed(Speed);
    movement->SetAcceleration(Acceleration);
}

void Vehicle::Start() {
    StartMoving();
}

engine::Vec2 Vehicle::Position() const {
    return Object().transform.Position().XY();
}

engine::Vec2 Vehicle::ForwardDirection() const {
    return Object().transform.Right().XY();
}

engine::Vec2 Vehicle::FrontPosition() const {
    // Half a local unit ahead of the pivot: an unturned, unscaled vehicle at x = 2 has its front
    // at 2.5.
    return Object().transform.TransformPoint({0.5f, 0, 0}).XY();
}

bool Vehicle::IsMoving() const {
    return movement && movement->IsMoving();
}
float Vehicle::MaxSpeed() const {
    // The movement's value wins once it exists; the field answers before Awake or when there is no
    // movement.
    return movement ? movement->MaxSpeed() : Speed;
}
float Vehicle::MaxAcceleration() const {
    return movement ? movement->Acceleration() : Acceleration;
}
Path* Vehicle::CurrentPath() const {
    return movement ? movement->CurrentPath() : nullptr;
}

void Vehicle::SetCurrentPath(Path* path) {
    if (movement) movement->SetCurrentPath(path);
}

Direction Vehicle::MovementDirection() const {
    return movement ? movement->CurrentDirection() : Direction::Forward;
}

void Vehicle::SetMovementDirection(Direction direction) {
    if (movement) movement->SetCurrentDirection(direction);
}

engine::Event<>& Vehicle::OnToggleMovement() {
    // Callers always get an event they can subscribe to. One taken before the movement is found is
    // the fallback, and that subscription does not carry over.
    return movement ? movement->OnSpeedChange : noMovement;
}

engine::Event<>& Vehicle::OnLoopCompleted() {
    return movement ? movement->OnNormalPathCompleted : noMovement;
}

void Vehicle::UpdateSpeed(float speed) {
    // Stored even without a movement, so that Awake can apply it later.
    Speed = speed;
    if (movement) movement->SetMaxSpeed(speed);
}

void Vehicle::UpdateAcceleration(float value) {
    Acceleration = value;
    if (movement) movement->SetAcceleration(value);
}

void Vehicle::ToggleMovement() {
    if (movement) movement->ToggleMovement();
}

void Vehicle::StartMoving() {
    if (movement) movement->StartMoving();
}

void Vehicle::StopMoving() {
    if (movement) movement->StopMoving();
}

IPathFollower* Vehicle::Follower() const {
    // Null when there is no movement, so callers must test it.
    return movement;
}

void Vehicle::VehicleDead() {
    if (dead) return;
    // Set before the event is raised, so a listener that calls back into this method returns at
    // once.
    dead = true;
    onVehicleDead.Raise();
    // Death happens only once, so the listeners are dropped after they have been told.
    onVehicleDead.Clear();
    SetEnabled(false);
}

}  // namespace game
