/*
 * Starts with the automatic stop switched off and turns it on when the level reports its end.
 * Without a level nothing here turns it on.
 */
#include "game/vehicles/NonControllableVehicleAutoStop.h"

#include "game/core/LevelState.h"

namespace game {

void NonControllableVehicleAutoStop::Start() {
    LoadComponents();
    if (!vehicle) return;
    SubscribeToVehicle();
    AddDeactivateEvents();
    Active = false;
}

void NonControllableVehicleAutoStop::AddDeactivateEvents() {
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) { Active = true; });
}

}  // namespace game
