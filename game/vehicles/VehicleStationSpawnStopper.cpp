/*
 * Tells the station spawner to block a vehicle's colour when that vehicle's carrier reports that
 * it is full.
 */
#include "game/vehicles/VehicleStationSpawnStopper.h"

#include "engine/scene/SceneObject.h"
#include "game/passengers/GameColorType.h"
#include "game/passengers/StationSpawner.h"
#include "game/passengers/VehiclePassengerCarrier.h"

namespace game {

void VehicleStationSpawnStopper::Awake() {
    auto* carrier = Object().GetComponent<VehiclePassengerCarrier>();
    auto* color = Object().GetComponentInParent<GameColorType>();
    if (!carrier || !color) return;
    carrier->OnCarrierFull.Subscribe(*this, [color] {
        // Looked up when the event fires, so the spawner need not exist yet at Awake.
        if (StationSpawner* spawner = StationSpawner::Instance())
            spawner->BlockStationSpawn(*color);
    });
}

}  // namespace game
