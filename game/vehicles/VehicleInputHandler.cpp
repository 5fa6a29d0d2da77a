/*
 * Follows one touch at a time from OnTapDown to Update, which raises either OnDrag or OnTap and
 * then waits for the next touch. The level's end refuses new touches, but one already begun is
 * still judged.
 */
#include "game/vehicles/VehicleInputHandler.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/core/LevelState.h"

namespace game {

void VehicleInputHandler::Start() {
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) { active = false; });
}

void VehicleInputHandler::OnTapDown() {
    if (tappedOnVehicle || !active) return;
    tapInitialPosition = engine::Input::PointerPosition();
    tappedDuration = 0;
    tappedOnVehicle = true;
}

void VehicleInputHandler::Update() {
    if (!tappedOnVehicle) return;
    tappedDuration += engine::Time::DeltaTime();
    bool released = engine::Input::PointerWentUp() || tappedDuration >= kTapHoldSeconds;
    bool dragged = engine::Vec2::Distance(engine::Input::PointerPosition(), tapInitialPosition) >=
                   kMinDistanceForDrag;
    // Distance is tested first, so a finger lifted 40 pixels away is a drag.
    if (dragged)
        OnDrag.Raise();
    else if (released)
        OnTap.Raise();
    if (dragged || released) tappedOnVehicle = false;
}

}  // namespace game
