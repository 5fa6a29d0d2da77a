/*
 * Queues stations that need a spot and places one of them per Step: it draws a random track and
 * point, moves the station there and draws again while the row overlaps something. The search
 * loosens as it goes: the first 500 tries keep off the station's current track where they can,
 * later ones accept any track, and the 1001st try is kept even if it overlaps, so the loop ends.
 * The track settings are held as plain pointers and must outlive this object.
 */
#include "game/passengers/PlaceStation.h"

#include <numeric>

#include "engine/random/Random.h"
#include "game/passengers/PathStationSpawnSetting.h"
#include "game/passengers/Station.h"

namespace game {
namespace {

// Indexes(3) gives {0, 1, 2}; the selector draws positions in settings, not the settings
// themselves.
std::vector<int> Indexes(size_t count) {
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

}  // namespace

// A repeat limit of 1: the same track is never picked twice running while there are two.
PlaceStation::PlaceStation(std::vector<PathStationSpawnSetting*> spawnSettings, Direction direction,
                           RangeInt count)
    : settings(std::move(spawnSettings)),
      randomPath(Indexes(settings.size()), 1),
      spawnDirection(direction),
      passengerCount(count) {}

void PlaceStation::AddPlaceStationRequest(Station& station) {
    placeStationRequestQueue.emplace_back(&station);
}

void PlaceStation::Step() {
    while (!placeStationRequestQueue.empty()) {
        Station* station = placeStationRequestQueue.front().Get();
        placeStationRequestQueue.pop_front();
        // A reference whose station is gone is dropped without using up the step, so the next live
        // station is still placed now.
        if (!station) continue;
        Place(*station);
        return;
    }
}

void PlaceStation::Place(Station& station) {
    if (settings.empty()) return;
    Path* avoid = station.GetPath();
    StationArea area;
    for (int i = 0;; ++i) {
        if (i >= kMaxNullifyAvoidPath) avoid = nullptr;
        area = GetRandomArea(avoid);
        // The count and the side must be set before the move, which sizes the row from one and
        // shifts it by the other.
        station.MaxPassengers = area.passengerCount;
        station.SpawnVerticalDirection = area.pathSettings->SpawnSide;
        station.MoveStationTo(area.pathSettings->GetPath(), area.stationStartPercent);
        bool overlapping = station.IsOverlappingAnything();
        if (i >= kMaxPlaceAnywhere || !overlapping) break;
    }
    // Recorded only after the search, so that GetPath named the track being left.
    station.UpdatePath(area.pathSettings->GetPath());
    station.SpawnPassengers();
}

// When every track is the one to avoid, the avoid rule gives way rather than looping
// for ever.
PlaceStation::StationArea PlaceStation::GetRandomArea(Path* avoid) {
    StationArea area;
    area.passengerCount = passengerCount.GetRandom();
    bool another = false;
    for (PathStationSpawnSetting* s : settings) another |= s->GetPath() != avoid;
    int picked = randomPath.Select();
    while (settings.size() >= 2 && another &&
           settings[static_cast<size_t>(picked)]->GetPath() == avoid)
        picked = randomPath.Select();
    area.pathSettings = settings[static_cast<size_t>(picked)];
    // The limits depend on the row's length, so the count is drawn first.
    Range limits = area.pathSettings->AdjustedLimits(area.passengerCount, spawnDirection);
    area.stationStartPercent = engine::Random::Between(limits.Minimum, limits.Maximum);
    return area;
}

}  // namespace game
