/*
 * Turns what the detection sees into stop and start orders for the vehicle. The start mark, the
 * end mark and the end of the level only flip Active, which each reaction checks together with
 * VehicleCrashed before it touches the vehicle. The vehicle is required, while the detection and
 * both mark checkers may be absent.
 */
#include "game/vehicles/VehicleAutoStop.h"

#include "engine/scene/SceneObject.h"
#include "game/core/LevelState.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleDetection.h"
#include "game/vehicles/VehicleReachedEndPoint.h"
#include "game/vehicles/VehicleReachedStartPoint.h"

namespace game {

void VehicleAutoStop::LoadComponents() {
    vehicle = Object().GetComponent<Vehicle>();
    detection = Object().GetComponent<VehicleDetection>();
    endPointChecker = Object().GetComponent<VehicleReachedEndPoint>();
    startPointChecker = Object().GetComponent<VehicleReachedStartPoint>();
}

void VehicleAutoStop::Start() {
    LoadComponents();
    if (!vehicle) return;
    SubscribeToVehicle();
    AddDeactivateEvents();
}

void VehicleAutoStop::SubscribeToVehicle() {
    vehicle->OnToggleMovement().Subscribe(*this, [this] { ToggledVehicle(); });
    // Nothing here clears this flag, so a wreck is not started again when the vehicle ahead goes
    // away.
    vehicle->OnVehicleDead().Subscribe(*this, [this] { VehicleCrashed = true; });
    if (detection) {
        detection->OnVehicleDetected.Subscribe(*this,
                                               [this](VehicleDetection*) { VehicleDetected(); });
        detection->OnVehicleGone.Subscribe(*this, [this](VehicleDetection*) { VehicleGone(); });
    }
}

void VehicleAutoStop::AddDeactivateEvents() {
    if (startPointChecker)
        startPointChecker->OnReachedStartPoint.Subscribe(*this, [this] {
            // Once the level is over, passing the start mark leaves the stopping on; with no level
            // at all it is switched off as during play.
            LevelState* level = LevelState::Instance();
            if (!level || level->LevelActive()) Active = false;
        });
    if (endPointChecker)
        endPointChecker->OnReachedEndPoint.Subscribe(*this, [this] { Active = true; });
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) { Active = true; });
}

void VehicleAutoStop::VehicleDetected() {
    if (Active && !VehicleCrashed) vehicle->StopMoving();
}

void VehicleAutoStop::VehicleGone() {
    if (Active && !VehicleCrashed) vehicle->StartMoving();
}

// A queued train started into a blocked way stops again at once.
void VehicleAutoStop::ToggledVehicle() {
    // StopMoving raises the speed change again and so comes back here, but IsMoving is false by
    // then, which ends the loop.
    if (Active && !VehicleCrashed && detection && detection->AnyVehicleDetected() &&
        vehicle->IsMoving())
        vehicle->StopMoving();
}

}  // namespace game
