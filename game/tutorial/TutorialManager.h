#pragma once

#include <array>
#include <memory>

#include "engine/scene/ObjectRef.h"
#include "game/core/Singleton.h"

namespace game {

class StationSpawner;
class TrainSpawner;
class TutorialState;
class TutorialStationSpawner;
class TutorialUI;
class TutorialVehicleEffects;
class Vehicle;
class VehicleInputHandler;

// The tutorial level's lessons with its one train, step by step: stop it, see it set
// off again, drag a route, pick up passengers, fill the train. Between two steps the
// train takes no input for half a second.
class TutorialManager : public Singleton<TutorialManager> {
public:
    static constexpr float kPauseBetweenSteps = 0.5f;
    static constexpr int kStepCount = 5;

    engine::ObjectRef<TutorialUI> UI;
    engine::ObjectRef<TutorialVehicleEffects> Effects;
    engine::ObjectRef<TrainSpawner> VehicleSpawner;
    engine::ObjectRef<StationSpawner> NormalStationSpawner;
    engine::ObjectRef<TutorialStationSpawner> StationSpawnerOfTutorial;

    TutorialManager();
    ~TutorialManager() override;

    Vehicle* GetVehicle() const;
    // Stays on a finished step during the pause before the next.
    int CurrentStateIndex() const { return currentStateIndex; }
    TutorialState* CurrentState() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void VehicleSpawned(Vehicle* spawned);
    void StartCurrentState();
    void CurrentStateFinished(TutorialState& finished);
    void Skip();

    std::array<std::unique_ptr<TutorialState>, kStepCount> stateOrder;
    engine::ObjectRef<Vehicle> vehicle;
    engine::ObjectRef<VehicleInputHandler> inputHandler;
    int currentStateIndex = -1;
    bool betweenSteps = false;
};

}  // namespace game
