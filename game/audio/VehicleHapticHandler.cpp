/*
 * Turns the vehicle's death and movement events into vibrations, subscribing shortly after the
 * first frame.
 */
#include "game/audio/VehicleHapticHandler.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/VibrationManager.h"
#include "game/core/GameDebug.h"
#include "game/core/WaitForClassExtension.h"
#include "game/vehicles/Vehicle.h"

namespace game {

void VehicleHapticHandler::Start() {
    // The vehicle's other parts are made on their own first frames.
    WaitForClassExtension::WaitFor(Object(), "haptics", 0.1f, [this] { AddEvents(); });
}

void VehicleHapticHandler::AddEvents() {
    if (!Enabled()) return;
    // Stored only here, so GetVehicle has nothing to return before this step or when the handler
    // was disabled at that time.
    vehicle = Object().GetComponent<Vehicle>();
    Vehicle* v = vehicle.Get();
    if (!v) {
        GameDebug::ShowComponentNotFoundError<Vehicle>(this);
        return;
    }
    v->OnVehicleDead().Subscribe(*this, [this] {
        // Tested again at each event, so disabling the handler later silences it without
        // unsubscribing.
        if (Enabled()) VibrationManager::VibrateHeavy();
    });
    v->OnToggleMovement().Subscribe(*this, [this] {
        if (Enabled()) VibrationManager::VibrateLight();
    });
}

}  // namespace game
