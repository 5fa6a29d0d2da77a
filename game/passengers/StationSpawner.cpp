/*
 * Spawns the configured stations at the start and keeps them in circulation: a station that
 * empties is queued with the placer again, and each physics step lets the placer handle one.
 * Blocking a colour breaks that cycle for its stations, which then stay empty where they are.
 */
#include "game/passengers/StationSpawner.h"

#include "engine/scene/SceneObject.h"
#include "game/core/SpawnManager.h"
#include "game/passengers/GameColorType.h"
#include "game/passengers/Station.h"

namespace game {

void StationSpawner::Start() {
    // The placer must exist before the loop, because SpawnStation queues into it. It gets its own
    // copy of spawnPaths, so later changes to that list have no effect.
    stationPlacer.emplace(spawnPaths, spawnDirection, passengersOnStation);
    for (const StationType& type : stationTypes)
        if (type.Active)
            for (int i = 0; i < type.count; ++i) SpawnStation(type.color);
}

void StationSpawner::SpawnStation(ColorType color) {
    if (!stationTemplate) return;
    Station* station = SpawnManager::Spawn(*stationTemplate, &Object());
    if (!station) return;
    station->colorType = color;
    station->Object().SetName(std::string(ColorName(color)) + " Station");
    station->OnStationEmpty.Subscribe(*this,
                                      [this, station] { MoveStationToNewLocation(*station); });
    stations.push_back(station);
    stationPlacer->AddPlaceStationRequest(*station);
    OnStationSpawned.Raise(station);
}

void StationSpawner::MoveStationToNewLocation(Station& station) {
    // Checked only when a station empties; one that is already queued is still placed.
    if (IsBlocked(station.colorType)) return;
    stationPlacer->AddPlaceStationRequest(station);
    OnStationMoved.Raise(&station);
}

void StationSpawner::FixedUpdate() {
    if (stationPlacer) stationPlacer->Step();
}

void StationSpawner::BlockStationSpawn(const GameColorType& color) {
    blockStations.insert(color.colorType);
}

void StationSpawner::DespawnAllStations() {
    for (Station* station : stations) station->DespawnAllPassengers();
}

}  // namespace game
