/*
 * Counts boarded passengers and raises the trains' shared speed in equal steps. Start subscribes
 * to the level's boardings; each one goes through PassengerBoarded to ManageSpeed, which begins
 * the climb at the first step that finds a train. Trains arrive through AddVehicle, called by the
 * level fixer on each spawn, and are held as refs, so dead ones are skipped.
 */
#include "game/level/EndlessModeLevelManager.h"

#include "engine/scene/SceneObject.h"
#include "game/core/LevelState.h"
#include "game/level/EndlessModeLevelFixer.h"
#include "game/level/EndlessSpeedSettings.h"
#include "game/level/GameModeManager.h"
#include "game/vehicles/Vehicle.h"

namespace game {

void EndlessModeLevelManager::Awake() {
    // Leaving before Singleton::Awake is what keeps the timed mode without an instance;
    // forceEnable overrides the mode.
    if (GameModeManager::CurrentGameMode() == GameMode::Timed && !forceEnable) {
        Object().SetActive(false);
        return;
    }
    // Registration comes before the fixer runs, since the fixer's spawn handler finds this manager
    // through Instance().
    Singleton::Awake();
    active = true;
    if (levelFixer) levelFixer->MakeChangesToLevel();
    // The settings are copied, so remote numbers arriving later do not change a level already
    // running.
    const EndlessSpeedSettings& settings = EndlessSpeedSettings::Current();
    maxSpeed = settings.MaxSpeed;
    passengersToMaxSpeed = settings.PassengersToMaxSpeed;
    increaseSpeedPerPassengerCount = settings.IncreaseSpeedPerPassengerCount;
}

// Every carrier of the endless mode announces its boardings to the level.
void EndlessModeLevelManager::Start() {
    if (LevelState* level = LevelState::Instance())
        level->OnPassengerBoarded.Subscribe(*this, [this] { PassengerBoarded(); });
}

void EndlessModeLevelManager::AddVehicle(Vehicle& vehicle) {
    if (vehicleList.empty()) vehicleList.reserve(8);
    vehicleList.emplace_back(&vehicle);
    // While the speed is -1 the climb has not begun and the train keeps its own speed. A train
    // that spawns later joins at the speed the others have reached.
    if (currentSpeed == -1) return;
    vehicle.UpdateSpeed(currentSpeed);
    vehicle.UpdateAcceleration(currentAcceleration);
}

void EndlessModeLevelManager::PassengerBoarded() {
    if (!active) return;
    // Boardings after the level has ended are not counted; with no LevelState at all they are.
    if (LevelState* level = LevelState::Instance(); level && !level->LevelActive()) return;
    ++score;
    // Listeners hear the new score before the speed changes.
    OnPassengerCountIncreased.Raise(score);
    ManageSpeed();
}

void EndlessModeLevelManager::ManageSpeed() {
    if (speedingUpOver || currentSpeed > maxSpeed) return;
    // With a step of 5, scores 5, 10 and 15 raise the speed and those between do not. The settings
    // keep the step at 1 or more, so the remainder is defined.
    if (score % increaseSpeedPerPassengerCount != 0) return;
    if (currentSpeed == -1) StartSpeedingUp();
    // Still -1 means that no train was found; the next multiple tries again.
    if (currentSpeed == -1 || speedingUpOver) return;
    currentSpeed += speedIncreaseAmount;
    currentAcceleration += speedIncreaseAmount;
    for (const engine::ObjectRef<Vehicle>& ref : vehicleList)
        if (Vehicle* vehicle = ref.Get()) {
            vehicle->UpdateSpeed(currentSpeed);
            vehicle->UpdateAcceleration(currentAcceleration);
        }
}

// The trains' own speed is where the climb starts. With no train yet this rise is
// skipped; trains already at the top never speed up (the increment would slow them).
void EndlessModeLevelManager::StartSpeedingUp() {
    Vehicle* first = nullptr;
    for (const engine::ObjectRef<Vehicle>& ref : vehicleList)
        if ((first = ref.Get())) break;
    if (!first) return;
    float baseSpeed = first->MaxSpeed();
    if (baseSpeed >= maxSpeed) {
        speedingUpOver = true;
        return;
    }
    currentSpeed = baseSpeed;
    currentAcceleration = first->MaxAcceleration();
    // From a base speed of 4 to a top of 8 over 400 passengers in steps of 5, each rise is 4 / 400
    // * 5 = 0.05, so 80 rises cover the span.
    speedIncreaseAmount = (maxSpeed - currentSpeed) / passengersToMaxSpeed *
                          static_cast<float>(increaseSpeedPerPassengerCount);
}

}  // namespace game
