#pragma once

#include <deque>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/core/RangeInt.h"
#include "game/core/WeightedRandomSelector.h"
#include "game/track/Direction.h"

namespace game {

class Path;
class PathStationSpawnSetting;
class Station;

// Places stations, one per physics step, at random spots beside the tracks that hold
// them, trying again until the new row overlaps nothing.
class PlaceStation {
public:
    static constexpr int kMaxNullifyAvoidPath = 500;
    static constexpr int kMaxPlaceAnywhere = 1000;

    struct StationArea {
        PathStationSpawnSetting* pathSettings = nullptr;
        float stationStartPercent = 0;
        int passengerCount = 0;
    };

    PlaceStation(std::vector<PathStationSpawnSetting*> settings, Direction spawnDirection,
                 RangeInt passengerCount);

    void AddPlaceStationRequest(Station& station);
    size_t Pending() const { return placeStationRequestQueue.size(); }
    // Places the first queued station, if any.
    void Step();

private:
    void Place(Station& station);
    StationArea GetRandomArea(Path* avoid);

    std::deque<engine::ObjectRef<Station>> placeStationRequestQueue;
    std::vector<PathStationSpawnSetting*> settings;
    WeightedRandomSelector<int> randomPath;
    Direction spawnDirection;
    RangeInt passengerCount;
};

}  // namespace game
