/*
 * Gathers the vehicle and the animated parts below it once, on the first frame, then lets the
 * vehicle's events drive them. Parts added later are not picked up, and without a vehicle nothing
 * is subscribed.
 */
#include "game/vehicles/VehicleAnimationHandler.h"

#include "engine/scene/SceneObject.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleAnimation.h"

namespace game {

void VehicleAnimationHandler::Start() {
    vehicle = Object().GetComponent<Vehicle>();
    animations = Object().GetComponentsInChildren<VehicleAnimation>();
    if (!vehicle) return;
    vehicle->OnToggleMovement().Subscribe(*this, [this] {
        for (VehicleAnimation* a : animations) vehicle->IsMoving() ? a->PlayIdle() : a->PlayStop();
    });
    vehicle->OnVehicleDead().Subscribe(*this, [this] {
        for (VehicleAnimation* a : animations) a->StopPlayback();
    });
}

}  // namespace game
