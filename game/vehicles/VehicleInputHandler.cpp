#include "game/vehicles/VehicleInputHandler.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/level/LevelManager.h"

namespace game {

void VehicleInputHandler::Start() {
    if (LevelManager* level = LevelManager::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) { active = false; });
}

void VehicleInputHandler::OnTapDown() {
    if (tapedOnVehicle || !active) return;
    tapInitialPosition = engine::Input::PointerPosition();
    tapedDuration = 0;
    tapedOnVehicle = true;
}

void VehicleInputHandler::Update() {
    if (!tapedOnVehicle) return;
    tapedDuration += engine::Time::DeltaTime();
    bool released = engine::Input::PointerWentUp() || tapedDuration >= Tap_Hold_Seconds;
    bool dragged = engine::Vec2::Distance(engine::Input::PointerPosition(), tapInitialPosition) >=
                   Min_Distance_For_Drag;
    if (dragged)
        OnDrag.Raise();
    else if (released)
        OnTap.Raise();
    if (dragged || released) tapedOnVehicle = false;
}

}  // namespace game
