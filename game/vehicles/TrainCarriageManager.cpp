/*
 * Spawns a row of carriages behind the engine and keeps them in a list ordered front to back. Each
 * new carriage is placed behind the one before it and takes the stored direction, speed and
 * acceleration; later changes are stored first and then sent to the whole list. Two chains run
 * along that order: after a loop each carriage is placed behind the part ahead, and a full
 * carriage hands boarding to the next. AddCarriages must come before ManageLoopBack.
 */
#include "game/vehicles/TrainCarriageManager.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/core/SpawnManager.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"
#include "game/vehicles/VehicleMovement.h"

namespace game {

TrainCarriageManager::TrainCarriageManager(Train& train, CarriageSettings settings)
    : train(train), Settings(settings) {
    // A negative count is raised to zero first, since as a size_t it would become an enormous
    // reservation.
    carriageList.reserve(static_cast<size_t>(std::max(0, settings.CarriageCount)));
}

// Boarding is set up only after the loop, when the whole list exists and the front carriage is
// known.
void TrainCarriageManager::AddCarriages() {
    for (int i = 0; i < Settings.CarriageCount; ++i) CreateCarriage();
    ActivateCarriagesPassengerCarrier();
}

void TrainCarriageManager::CreateCarriage() {
    // Without a template the train simply runs with no carriages.
    if (!Settings.CarriageTemplate) return;
    TrainCarriage* carriage = SpawnManager::Spawn(*Settings.CarriageTemplate, engine::Vec3{},
                                                  engine::Quat::Identity(), &train.Object());
    if (!carriage) return;
    carriage->Object().SetName("Carriage " + std::to_string(carriageList.size() + 1));
    // Placing and setting up both come before the push: one reads the list's back as the carriage
    // ahead, the other reads the list's size as this carriage's index.
    PlaceCorrectly(*carriage);
    SetProperties(*carriage);
    carriageList.push_back(carriage);
    // Listeners find the carriage already placed, numbered and in the list.
    OnTrainCarriageAdded.Raise(carriage);
}

// A straight row along the engine's axis, whatever the track's curve.
void TrainCarriageManager::PlaceCorrectly(TrainCarriage& carriage) {
    engine::SceneObject* engine = train.EngineObject();
    // With no engine to line up with, the carriage stays where it was spawned.
    if (!engine) return;
    const engine::Transform& reference =
        carriageList.empty() ? engine->transform : carriageList.back()->Object().transform;
    // With the engine at x = 5 facing right and a gap of 0.6, the first carriage stands at 4.4 and
    // the second at 3.8.
    engine::Vec3 position =
        reference.Position() - engine->transform.Right() * Settings.DistanceBetweenCarriage;
    position.z = 0;
    carriage.Object().transform.SetPosition(position);
    carriage.Object().transform.SetRotation(reference.Rotation());
}

void TrainCarriageManager::SetProperties(TrainCarriage& carriage) {
    int index = CarriageCount();
    // The last one is judged by the count asked for: with 3 carriages, index 2 is last because 3
    // == 2 + 1.
    carriage.Init(index, Settings.CarriageCount == index + 1);
    VehicleMovement* movement = carriage.Movement();
    if (!movement) return;
    // The path is given only here; UpdateAllCarriagesSettings leaves it alone, because each
    // carriage later changes tracks by itself.
    movement->SetCurrentPath(train.CurrentPath());
    movement->SetCurrentDirection(vehicleSettings.direction);
    movement->SetMaxSpeed(vehicleSettings.speed);
    movement->SetAcceleration(vehicleSettings.acceleration);
}

// Call once, after AddCarriages: a second call would subscribe every carriage again.
void TrainCarriageManager::ManageLoopBack() {
    for (TrainCarriage* carriage : carriageList) {
        if (!carriage->Movement()) continue;
        carriage->Movement()->OnNormalPathCompleted.Subscribe(
            *carriage, [this, carriage] { PlaceCorrectlyAfterLoop(*carriage); });
    }
}

// Each carriage reappears behind the part ahead of it, which has looped already.
void TrainCarriageManager::PlaceCorrectlyAfterLoop(TrainCarriage& carriage) {
    // Once the level is over a carriage that finishes its track is left where it is.
    if (!train.LevelActive()) return;
    int index = carriage.CarriageIndex;
    // The first carriage follows the engine; any other follows its neighbour, so index 2 is placed
    // behind list entry 1.
    engine::SceneObject* reference =
        index == 0 ? train.EngineObject() : &carriageList[static_cast<size_t>(index - 1)]->Object();
    if (!reference) return;
    // Steps back along the axis of the part ahead, not the engine's as in PlaceCorrectly, so the
    // row keeps the heading of each part.
    engine::Vec3 position = reference->transform.Position() -
                            reference->transform.Right() * Settings.DistanceBetweenCarriage;
    position.z = 0;
    carriage.Object().transform.SetPosition(position);
    carriage.Object().transform.SetRotation(reference->transform.Rotation());
    if (VehicleMovement* movement = carriage.Movement())
        movement->SetCurrentPath(movement->CurrentPath());
}

// Sends all three stored values whichever one changed, so a carriage cannot keep an outdated one.
// Carriages without a movement are passed over.
void TrainCarriageManager::UpdateAllCarriagesSettings() {
    for (TrainCarriage* carriage : carriageList) {
        VehicleMovement* movement = carriage->Movement();
        if (!movement) continue;
        movement->SetCurrentDirection(vehicleSettings.direction);
        movement->SetMaxSpeed(vehicleSettings.speed);
        movement->SetAcceleration(vehicleSettings.acceleration);
    }
}

void TrainCarriageManager::SetMovementDirection(Direction direction) {
    vehicleSettings.direction = direction;
    UpdateAllCarriagesSettings();
}

void TrainCarriageManager::SetMaxSpeed(float speed) {
    vehicleSettings.speed = speed;
    UpdateAllCarriagesSettings();
}

void TrainCarriageManager::SetAcceleration(float acceleration) {
    vehicleSettings.acceleration = acceleration;
    UpdateAllCarriagesSettings();
}

void TrainCarriageManager::ToggleMovement() {
    for (TrainCarriage* carriage : carriageList)
        if (carriage->Movement()) carriage->Movement()->ToggleMovement();
}

void TrainCarriageManager::StartMovement() {
    for (TrainCarriage* carriage : carriageList)
        if (carriage->Movement()) carriage->Movement()->StartMoving();
}

void TrainCarriageManager::StopMovement() {
    for (TrainCarriage* carriage : carriageList)
        if (carriage->Movement()) carriage->Movement()->StopMoving();
}

// One carriage takes passengers at a time, front to back.
void TrainCarriageManager::ActivateCarriagesPassengerCarrier() {
    // Every carriage is listened to from the start, but only the front one opens now; the others
    // wait for CarriageFull.
    for (TrainCarriage* carriage : carriageList)
        carriage->OnCarriageFull.Subscribe(train,
                                           [this](TrainCarriage* full) { CarriageFull(*full); });
    if (!carriageList.empty()) carriageList.front()->StartTakingPassengers();
}

void TrainCarriageManager::CarriageFull(TrainCarriage& carriage) {
    // Closed before the next one opens, so two carriages never board together.
    carriage.StopPassengerEntry();
    // With three carriages, filling index 0 opens index 1, while filling index 2 gives 3, which is
    // past the end, and the train is reported full.
    size_t next = static_cast<size_t>(carriage.CarriageIndex) + 1;
    if (next < carriageList.size())
        carriageList[next]->StartTakingPassengers();
    else
        OnAllCarriagesFull.Raise();
}

}  // namespace game
