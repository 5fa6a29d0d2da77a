/*
 * Waits for a train's carriages to be made, then listens to the last one's carrier and blocks
 * station spawning for the train's colour when it fills.
 */
#include "game/vehicles/TrainStationSpawnStopper.h"

#include "engine/scene/SceneObject.h"
#include "game/passengers/GameColorType.h"
#include "game/passengers/StationSpawner.h"
#include "game/passengers/VehiclePassengerCarrier.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"

namespace game {

void TrainStationSpawnStopper::Awake() {
    Train* train = Object().GetComponent<Train>();
    if (!train) return;
    // The last carriage is unknown until the whole row exists, so the carrier is looked up inside
    // this event and not in Awake.
    train->OnCarriageAdded.Subscribe(*this, [this, train] {
        TrainCarriage* last =
            train->CarriageManager() ? train->CarriageManager()->GetLastCarriage() : nullptr;
        if (last && last->Carrier())
            last->Carrier()->OnCarrierFull.Subscribe(*this, [this] { Block(); });
    });
}

void TrainStationSpawnStopper::Block() {
    auto* color = Object().GetComponent<GameColorType>();
    // Without a spawner or a colour a full train changes nothing.
    if (StationSpawner* spawner = StationSpawner::Instance(); spawner && color)
        spawner->BlockStationSpawn(*color);
}

}  // namespace game
