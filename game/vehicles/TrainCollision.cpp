#include "game/vehicles/TrainCollision.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleMovement.h"

namespace game {

Vehicle* TrainCollision::FindVehicle() const {
    return Object().GetComponentInParent<Vehicle>();
}

// No test of being enabled here: the first side's crash ends the level, which
// switches every collision off before the second side is wrecked.
void TrainCollision::Explode(VehicleCollision& other) {
    engine::SceneObject* root = Object().Parent() ? Object().Parent() : &Object();
    for (TrainCollision* part : root->GetComponentsInChildren<TrainCollision>())
        part->TurnOffVehicle();
    SpawnDebrisEffect(other);
    if (vehicle) vehicle->VehicleDead();
}

void TrainCollision::TurnOffVehicle() {
    SetEnabled(false);
    if (collider) collider->SetTrigger(false);
    if (vehicle) vehicle->SetEnabled(false);
    if (movement) movement->StopForGood();
}

}  // namespace game
