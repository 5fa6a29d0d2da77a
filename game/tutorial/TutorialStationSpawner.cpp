/*
 * Spawns the tutorial's station and moves it between two tracks. SpawnStationOnPath places it on
 * the first track, and each emptying sends it to the other with new passengers.
 */
#include "game/tutorial/TutorialStationSpawner.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/core/SpawnManager.h"
#include "game/passengers/PathStationSpawnSetting.h"
#include "game/passengers/Station.h"

namespace game {

Station* TutorialStationSpawner::SpawnStationOnPath() {
    if (!stationTemplate) return nullptr;
    Station* station = SpawnManager::Spawn(*stationTemplate, &Object());
    if (!station) return nullptr;
    station->colorType = colorType;
    station->Object().SetName(std::string(ColorName(colorType)) + " Station");
    // Subscribed before the station is returned, so the caller's own subscription comes after this
    // one.
    station->OnStationEmpty.Subscribe(*this, [this, station] { StationEmpty(*station); });
    // Without a first track the station is returned unplaced and gets no passengers here.
    if (PathStationSpawnSetting* first = firstPath.Get()) PlaceAt(*station, *first);
    return station;
}

void TutorialStationSpawner::PlaceAt(Station& station, PathStationSpawnSetting& setting) {
    station.SpawnVerticalDirection = setting.SpawnSide;
    station.MoveStationTo(setting.GetPath(), SpawnPosition);
    station.UpdatePath(setting.GetPath());
    station.SpawnPassengers();
}

// Runs inside the emptying, before the step waiting for it hears of it.
void TutorialStationSpawner::StationEmpty(Station& station) {
    PathStationSpawnSetting* first = firstPath.Get();
    PathStationSpawnSetting* second = secondPath.Get();
    // A station on neither track goes to the first; if the chosen track is missing, the station
    // stays where it is.
    bool onFirst = first && station.GetPath() == first->GetPath();
    if (PathStationSpawnSetting* next = onFirst ? second : first) PlaceAt(station, *next);
}

}  // namespace game
