#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

class TimedModeLevelTimer;
class TimedModeProgressManager;
class TrainCarriage;
class TrainSpawner;
class Vehicle;

// Turns a level scene into an endless level when the endless manager starts: the
// timed objects go off, trains get their endless carriages, and every carriage an
// endless carrier of which only the first carriage's keeps taking passengers.
class EndlessModeLevelFixer : public engine::Component {
public:
    TimedModeProgressManager* progressManager = nullptr;
    TimedModeLevelTimer* timerManager = nullptr;
    TrainSpawner* spawner = nullptr;
    std::vector<engine::ObjectRef<engine::SceneObject>> DisableList;
    std::vector<engine::ObjectRef<engine::SceneObject>> ActivateList;

    void MakeChangesToLevel();

private:
    void OnTrainSpawn(Vehicle* vehicle);
    void ReplacePassengerCarrier(TrainCarriage* carriage);
};

}  // namespace game
