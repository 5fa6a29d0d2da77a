/*
 * Ties a vehicle's life to its track: when the vehicle reports its loop completed, it is
 * despawned. The subscription is made once, in Start.
 */
#include "game/vehicles/DestroyOnPathEnd.h"

#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/core/SpawnManager.h"
#include "game/vehicles/Vehicle.h"

namespace game {

void DestroyOnPathEnd::Start() {
    vehicle = Object().GetComponent<Vehicle>();
    if (!vehicle) {
        GameDebug::ShowComponentNotFoundError<Vehicle>(this);
        return;
    }
    // Needs the vehicle's movement to be found already, since without it OnLoopCompleted returns a
    // fallback event.
    vehicle->OnLoopCompleted().Subscribe(*this, [this] { SpawnManager::Despawn(vehicle); });
}

}  // namespace game
