/*
 * Declares the level's station settings and the spawner that acts on them. The settings are read
 * in Start and have to be filled in before it; the two events then tell listeners about new and
 * relocated stations. Both are raised when a station is queued, before it has its new place.
 */
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "game/core/RangeInt.h"
#include "game/core/Singleton.h"
#include "game/passengers/ColorType.h"
#include "game/passengers/PlaceStation.h"
#include "game/track/Direction.h"

namespace game {

class GameColorType;
class PathStationSpawnSetting;
class Station;

// Creates the level's stations and places each again elsewhere when it empties,
// unless the train of its colour is full.
class StationSpawner : public Singleton<StationSpawner> {
public:
    struct StationType {
        std::string name;
        // An inactive entry is skipped as a whole, whatever its count.
        bool Active = true;
        ColorType color = ColorType::None;
        int count = 1;
    };

    std::vector<PathStationSpawnSetting*> spawnPaths;
    std::vector<StationType> stationTypes;
    const engine::Template<Station>* stationTemplate = nullptr;
    Direction spawnDirection = Direction::Forward;
    // Row size, drawn anew for each try at placing a station.
    RangeInt passengersOnStation{5, 6};

    void BlockStationSpawn(const GameColorType& color);
    bool IsBlocked(ColorType color) const { return blockStations.contains(color); }
    void DespawnAllStations();
    const std::vector<Station*>& Stations() const { return stations; }

    engine::Event<Station*> OnStationSpawned;
    engine::Event<Station*> OnStationMoved;

    void Start() override;
    void FixedUpdate() override;

private:
    void SpawnStation(ColorType color);
    void MoveStationToNewLocation(Station& station);

    // Empty until Start, and FixedUpdate does nothing until then.
    std::optional<PlaceStation> stationPlacer;
    // Colours are only ever added, so a block lasts as long as this spawner.
    std::set<ColorType> blockStations;
    std::vector<Station*> stations;
};

}  // namespace game
