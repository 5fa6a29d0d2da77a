#include "game/vehicles/NonControllableVehicleAutoStop.h"

#include "game/level/LevelManager.h"

namespace game {

void NonControllableVehicleAutoStop::Start() {
    LoadComponents();
    if (!vehicle) return;
    SubscribeToVehicle();
    AddDeactivateEvents();
    Active = false;
}

void NonControllableVehicleAutoStop::AddDeactivateEvents() {
    if (LevelManager* level = LevelManager::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) { Active = true; });
}

}  // namespace game
