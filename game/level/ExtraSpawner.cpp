/*
 * Runs a list of independent spawn entries, ticking each one per frame and passing their spawns on
 * through one event until the level is over.
 */
#include "game/level/ExtraSpawner.h"

#include "game/level/LevelManager.h"

namespace game {

void ExtraSpawner::Start() {
    for (auto& entry : objects) {
        // Subscribing before StartEntry means that a spawn made while starting is passed on too.
        entry->OnSpawn.Subscribe(*this, [this](Vehicle* v) { OnVehicleSpawn.Raise(v); });
        entry->StartEntry();
    }
    if (LevelManager* level = LevelManager::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) { SetEnabled(false); });
}

void ExtraSpawner::Update() {
    for (auto& entry : objects) entry->Tick();
}

void ExtraSpawner::Spawn(int index) {
    if (index >= 0 && index < static_cast<int>(objects.size()))
        objects[static_cast<size_t>(index)]->SpawnNow();
}

}  // namespace game
