/*
 * A routine walks the spawn list, builds a train for each active group and pauses before the next.
 * CreateVehicleObject places the train, sets it up, connects its death to LevelManager and its
 * drag to InputManager, and records it; only then does the routine raise OnSpawn, so listeners get
 * a finished train. The level's end stops the routine.
 */
#include "game/level/TrainSpawner.h"

#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/core/RotationHelper.h"
#include "game/core/SpawnManager.h"
#include "game/level/LevelManager.h"
#include "game/routes/InputManager.h"
#include "game/track/Path.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/VehicleInputHandler.h"

namespace game {

void TrainSpawner::Start() {
    if (LevelManager* level = LevelManager::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) {
            SetEnabled(false);
            // Stopped by its id, so a pause still running cannot wake and add a train after the
            // level is over.
            engine::Routines::Stop(spawning);
        });
    spawning = engine::Routines::Start(Object(), SpawnWithPause(this));
}

engine::Routine TrainSpawner::SpawnWithPause(engine::ObjectRef<TrainSpawner> self) {
    // The spawner can be destroyed during a pause, so the routine holds a reference and tests it
    // again on each pass before touching the list.
    for (size_t i = 0; self && i < self->spawnList.size(); ++i) {
        const TrainPathGroup& group = self->spawnList[i];
        if (!group.Active) continue;
        Train* train = self->CreateVehicleObject(group);
        if (train) self->OnSpawn.Raise(train);
        // A group whose train could not be made still costs a pause; an inactive one does not.
        co_await engine::wait::Seconds(self->SpawnTimeDelay.GetRandom());
    }
}

// At the end it starts from, turned so that its +x axis runs the way it will travel.
Train* TrainSpawner::CreateVehicleObject(const TrainPathGroup& group) {
    Path* path = group.path.Get();
    if (!group.vehicle || !path) return nullptr;
    // For Both, a draw of 0 means t = 0 and Forward; any other draw means t = 1 and Backward.
    bool forward = group.spawnFrom == SpawnFrom::Start ||
                   (group.spawnFrom == SpawnFrom::Both && engine::Random::Between(0, 1) == 0);
    float t = forward ? 0.0f : 1.0f;
    PathPoints& points = path->GetPathPoints();
    engine::Vec3 trackDirection = points.GetDirectionAtTime(t);
    engine::Quat rotation =
        RotationHelper::LookTowards2D(forward ? -trackDirection : trackDirection);
    Train* train = SpawnManager::Spawn(*group.vehicle, points.GetPointAtTime(t), rotation);
    if (!train) return nullptr;
    train->UpdateCarriageCount(OnEndlessMode ? group.EndlessModeCarriageCount
                                             : group.CarriageCount);
    train->SetCurrentPath(path);
    train->SetMovementDirection(forward ? Direction::Forward : Direction::Backward);
    if (LevelManager* level = LevelManager::Instance()) {
        engine::ObjectRef<LevelManager> manager(level);
        engine::ObjectRef<Train> crashed(train);
        // Either object may be gone when the event fires. The references then read as none and the
        // call is skipped, where raw pointers would dangle.
        train->OnVehicleDead().Subscribe(*level, [manager, crashed] {
            if (manager && crashed) manager->VehicleCrashed(*crashed);
        });
    }
    auto* input = train->Object().GetComponent<VehicleInputHandler>();
    if (InputManager* manager = InputManager::Instance(); manager && input) {
        engine::ObjectRef<InputManager> inputManager(manager);
        engine::ObjectRef<Train> dragged(train);
        input->OnDrag.Subscribe(*manager, [inputManager, dragged] {
            if (inputManager && dragged) inputManager->VehicleDragStarted(*dragged);
        });
    }
    spawned.emplace_back(train);
    return train;
}

}  // namespace game
