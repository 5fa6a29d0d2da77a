/*
 * Toggles the vehicle on a tap and measures how long it stands still. Start connects the tap and
 * level-over events; Update adds up the standing time and starts the vehicle when the limit is
 * reached, until the end of the level disables the component.
 */
#include "game/vehicles/VehicleTapHandler.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/GameDebug.h"
#include "game/core/LevelState.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleInputHandler.h"

namespace game {

void VehicleTapHandler::Start() {
    vehicle = Object().GetComponent<Vehicle>();
    auto* input = Object().GetComponent<VehicleInputHandler>();
    if (!vehicle || !input) {
        GameDebug::ShowComponentNotFoundError<VehicleInputHandler>(this);
        return;
    }
    input->OnTap.Subscribe(*this, [this] { vehicle->ToggleMovement(); });
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) { SetEnabled(false); });
}

void VehicleTapHandler::Update() {
    if (!vehicle) return;
    if (vehicle->IsMoving()) {
        // Just one unbroken stop counts: two stops of 3 s each do not add up to the 5.65 s limit.
        time = 0;
        return;
    }
    time += engine::Time::DeltaTime();
    if (time >= kAngryThreshold) {
        isAngry = true;
        time = 0;
        vehicle->StartMoving();
    }
}

}  // namespace game
