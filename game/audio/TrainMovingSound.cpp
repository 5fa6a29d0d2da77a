/*
 * Keeps one looping sound going while the shared count of moving trains is above zero. Movement,
 * pause and level events all lead to CountIn or CountOut, and `countedIn` makes a repeated event
 * harmless. With two trains running, the first to stop takes the count from 2 to 1 and the loop
 * plays on; the second stops it.
 */
#include "game/audio/TrainMovingSound.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/core/GamePauseManager.h"
#include "game/core/LevelState.h"
#include "game/core/PersistentHost.h"
#include "game/vehicles/Vehicle.h"

namespace game {

void TrainMovingSound::ResetShared() {
    id = -1;
    currentlyMoving = 0;
    ++scene;
}

void TrainMovingSound::Start() {
    vehicle = Object().GetComponent<Vehicle>();
    if (Vehicle* v = vehicle.Get())
        v->OnToggleMovement().Subscribe(*this, [this] {
            if (Moving())
                CountIn();
            else
                CountOut();
        });
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) {
            // Count out first: CountOut does nothing once `Active` is false.
            CountOut();
            Active = false;
        });
    // Bound to this train: a menu train gone from its scene hears no later pause.
    GamePauseManager::OnGamePaused().Subscribe(*this, [this] { CountOut(); });
    GamePauseManager::OnGameUnpaused().Subscribe(*this, [this] {
        if (Moving()) CountIn();
    });
    if (Moving()) CountIn();
}

bool TrainMovingSound::Moving() const {
    Vehicle* v = vehicle.Get();
    return v && v->IsMoving();
}

void TrainMovingSound::CountIn() {
    if (!Active || countedIn) return;
    countedIn = true;
    countedInScene = scene;
    // `id` keeps its old value after a stop, so a count of zero also means a new loop is needed.
    if (id == -1 || currentlyMoving == 0)
        id = SoundManager::PlayLoopingSound(&PersistentHost::MainObject(), MoveSfx, Volume);
    ++currentlyMoving;
}

void TrainMovingSound::CountOut() {
    if (!Active || !countedIn) return;
    countedIn = false;
    // Counted before the last ResetShared, so the present count does not include this train.
    if (countedInScene != scene) return;
    if (--currentlyMoving == 0 && id != -1) SoundManager::StopSound(id);
}

}  // namespace game
