#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Singleton.h"

namespace game {

class EndlessModeLevelFixer;
class Vehicle;

// The endless mode of a level: counts the passengers collected and speeds every
// train up as they grow. In the timed mode it switches its object off and is no
// instance, so every reader finds none.
class EndlessModeLevelManager : public Singleton<EndlessModeLevelManager> {
public:
    EndlessModeLevelFixer* levelFixer = nullptr;
    bool forceEnable = false;

    bool Active() const { return active; }
    // Counts while the level runs: taken once at the crash, the save, the score
    // screen and the HUD all read the same number.
    int Score() const { return score; }
    // The speed every train shares once speeding up has begun; -1 before.
    float CurrentSpeed() const { return currentSpeed; }

    void AddVehicle(Vehicle& vehicle);
    void PassengerBoarded();

    engine::Event<int> OnPassengerCountIncreased;

    void Awake() override;
    void Start() override;

private:
    void ManageSpeed();
    void StartSpeedingUp();

    float maxSpeed = 0;
    float passengersToMaxSpeed = 0;
    int increaseSpeedPerPassengerCount = 1;
    std::vector<engine::ObjectRef<Vehicle>> vehicleList;
    float speedIncreaseAmount = 0;
    float currentSpeed = -1;
    float currentAcceleration = -1;
    bool speedingUpOver = false;
    bool active = false;
    int score = 0;
};

}  // namespace game
