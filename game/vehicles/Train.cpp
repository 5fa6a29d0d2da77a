/*
 * Runs an engine and its carriages as one vehicle. Awake finds the engine's movement and builds
 * the carriage manager, then Start makes the carriages, links their loop-backs and sets everything
 * moving. Later orders for direction, speed and motion go both to the engine, through Vehicle, and
 * to the manager, which passes them to each carriage. When the engine completes its track it jumps
 * back to the start, and the carriages follow from their own events.
 */
#include "game/vehicles/Train.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/core/LevelState.h"
#include "game/core/RotationHelper.h"
#include "game/track/Path.h"
#include "game/track/PathPoints.h"
#include "game/vehicles/VehicleMovement.h"

namespace game {

Train::~Train() = default;

// Takes the place of Vehicle::Awake, which would look for the movement on the root; a train's
// movement sits on its engine child.
void Train::Awake() {
    movement = Object().GetComponentInChildren<VehicleMovement>(true);
    // Made even when no engine is found, because the orders below use the manager without a null
    // test. They must not be called before this point.
    carriageManager = std::make_unique<TrainCarriageManager>(*this, carriageSettings);
    if (!movement) {
        GameDebug::ShowComponentNotFoundError<VehicleMovement>(this);
        return;
    }
    movement->SetMaxSpeed(Speed);
    movement->SetAcceleration(Acceleration);
    // No carriage exists yet, so the manager only stores these values and gives them to each
    // carriage as it is made.
    carriageManager->SetMaxSpeed(Speed);
    carriageManager->SetAcceleration(Acceleration);
    movement->OnNormalPathCompleted.Subscribe(*this, [this] { LoopBackToStart(); });
    OnCarriageManagerInitialized.Raise();
}

void Train::Start() {
    // The order matters: loop-backs are linked only for carriages already in the list, and the
    // final StartMoving reaches only those that exist.
    carriageManager->AddCarriages();
    carriageManager->ManageLoopBack();
    // Raised once for the whole row, not per carriage, so listeners can already ask for the last
    // one.
    OnCarriageAdded.Raise();
    StartMoving();
}

engine::SceneObject* Train::EngineObject() const {
    return movement ? &movement->Object() : nullptr;
}

engine::Vec2 Train::Position() const {
    return movement ? movement->Object().transform.Position().XY() : Vehicle::Position();
}

engine::Vec2 Train::ForwardDirection() const {
    return movement ? movement->Object().transform.Right().XY() : Vehicle::ForwardDirection();
}

engine::Vec2 Train::FrontPosition() const {
    // The nose lies 0.3 local units ahead of the engine's pivot, where a plain vehicle uses 0.5.
    return movement ? movement->Object().transform.TransformPoint({0.3f, 0, 0}).XY()
                    : Vehicle::FrontPosition();
}

Direction Train::MovementDirection() const {
    return Vehicle::MovementDirection();
}

void Train::SetMovementDirection(Direction direction) {
    Vehicle::SetMovementDirection(direction);
    carriageManager->SetMovementDirection(direction);
}

void Train::UpdateSpeed(float speed) {
    Vehicle::UpdateSpeed(speed);
    carriageManager->SetMaxSpeed(speed);
}

void Train::UpdateAcceleration(float value) {
    Vehicle::UpdateAcceleration(value);
    carriageManager->SetAcceleration(value);
}

void Train::ToggleMovement() {
    carriageManager->ToggleMovement();
    Vehicle::ToggleMovement();
}

void Train::StartMoving() {
    carriageManager->StartMovement();
    Vehicle::StartMoving();
}

void Train::StopMoving() {
    carriageManager->StopMovement();
    Vehicle::StopMoving();
}

void Train::UpdateCarriageCount(int count) {
    carriageSettings.CarriageCount = count;
    // The manager holds its own copy of the settings, so the new count must be passed on. Before
    // Awake there is no manager yet, and its constructor will pick up the changed value.
    if (carriageManager && !Started()) carriageManager->UpdateSettings(carriageSettings);
}

bool Train::LevelActive() const {
    LevelState* level = LevelState::Instance();
    return !level || level->LevelActive();
}

// The engine jumps back to the start of the same track, facing its way of travel.
void Train::LoopBackToStart() {
    if (!LevelActive() || !movement) return;
    Path* path = movement->CurrentPath();
    if (!path) return;
    bool forward = movement->CurrentDirection() == Direction::Forward;
    // Time 0 is the start of the track and 1 its end, so an engine running backward re-enters at
    // 1.
    float t = forward ? 0.0f : 1.0f;
    PathPoints& points = path->GetPathPoints();
    engine::Vec3 direction = points.GetDirectionAtTime(t);
    // The track's direction points toward its end and is turned round for backward travel. A track
    // leading straight up, (0, 1), gives (0, -1) and so an angle of -90 degrees.
    if (!forward) direction = -direction;
    engine::Transform& engineTransform = movement->Object().transform;
    engineTransform.SetPosition(points.GetPointAtTime(t));
    engineTransform.SetRotation(
        engine::Quat::Euler(RotationHelper::kRadToDeg * std::atan2(direction.y, direction.x)));
    movement->SetCurrentPath(path);
}

}  // namespace game
