/*
 * Declares the object between a train and its carriages. The train creates it, sends it every
 * order and asks it for carriages; other parts listen to its two events. The getters answer from
 * stored values and so work before any carriage exists.
 */
#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "game/track/Direction.h"
#include "game/vehicles/CarriageSettings.h"

namespace game {

class Train;
class TrainCarriage;

// Makes a train's carriages and holds them to the train's direction, speed and
// acceleration, which it keeps as the single source for all of them.
class TrainCarriageManager {
public:
    // What every carriage is given. The defaults hold only until the train writes its own speed
    // and acceleration in Awake; the direction stays Forward until it is set.
    struct VehicleSettings {
        Direction direction = Direction::Forward;
        float speed = 2;
        float acceleration = 1;
    };

    TrainCarriageManager(Train& train, CarriageSettings settings);

    // Makes as many carriages as the settings ask for on each call, so it is meant to run once.
    void AddCarriages();
    void ManageLoopBack();

    Direction MovementDirection() const { return vehicleSettings.direction; }
    void SetMovementDirection(Direction direction);
    float MaxSpeed() const { return vehicleSettings.speed; }
    void SetMaxSpeed(float speed);
    float Acceleration() const { return vehicleSettings.acceleration; }
    void SetAcceleration(float acceleration);
    void ToggleMovement();
    void StartMovement();
    void StopMovement();

    // Counts the carriages actually made, which is 0 before AddCarriages whatever the settings
    // say.
    int CarriageCount() const { return static_cast<int>(carriageList.size()); }
    // The index is not checked and must lie between 0 and CarriageCount() - 1.
    TrainCarriage* GetCarriage(int index) const { return carriageList[static_cast<size_t>(index)]; }
    TrainCarriage* GetLastCarriage() const {
        return carriageList.empty() ? nullptr : carriageList.back();
    }
    // Replaces the stored settings only; carriages already made are neither added to, removed nor
    // moved.
    void UpdateSettings(const CarriageSettings& settings) { Settings = settings; }
    const CarriageSettings& GetSettings() const { return Settings; }

    engine::Event<TrainCarriage*> OnTrainCarriageAdded;
    // Raised when the rearmost carriage fills, so a train without carriages does not raise it.
    engine::Event<> OnAllCarriagesFull;

private:
    void CreateCarriage();
    void PlaceCorrectly(TrainCarriage& carriage);
    void PlaceCorrectlyAfterLoop(TrainCarriage& carriage);
    void SetProperties(TrainCarriage& carriage);
    void UpdateAllCarriagesSettings();
    void ActivateCarriagesPassengerCarrier();
    void CarriageFull(TrainCarriage& carriage);

    // The train owns this manager, so the reference stays valid for the manager's life.
    Train& train;
    // Front to back, each carriage at the position given by its CarriageIndex; the chains for
    // looping and boarding rely on this.
    std::vector<TrainCarriage*> carriageList;
    CarriageSettings Settings;
    VehicleSettings vehicleSettings;
};

}  // namespace game
