/*
 * Builds the two effect helpers once the vehicle component is found, then forwards each fixed
 * update to them; without a vehicle both optionals stay empty and nothing runs.
 */
#include "game/routes/VehicleExitEffectHandler.h"

#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/vehicles/Vehicle.h"

namespace game {

void VehicleExitEffectHandler::Start() {
    Vehicle* vehicle = Object().GetComponent<Vehicle>();
    if (!vehicle) {
        GameDebug::ShowComponentNotFoundError<Vehicle>(this);
        return;
    }
    hover.emplace(*vehicle);
    incomingArrow.emplace(*vehicle);
}

void VehicleExitEffectHandler::FixedUpdate() {
    if (hover) hover->PhysicsStep();
    if (incomingArrow) incomingArrow->PhysicsStep();
}

}  // namespace game
