#pragma once

#include "engine/scene/Component.h"
#include "game/core/Range.h"
#include "game/track/Direction.h"
#include "game/track/VerticalDirection.h"

namespace game {

class Path;
class PathEndPoints;

// On a level track that may hold stations: the side they stand on, and where along
// the track a row may start.
class PathStationSpawnSetting : public engine::Component {
public:
    VerticalDirection SpawnSide = VerticalDirection::Top;

    Path* GetPath();
    PathEndPoints* GetEndPoints();
    // From the left end mark's time to the right one's.
    Range SpawnRange();
    // Where a row of `passengerCount` may start so that it ends inside the marks.
    Range AdjustedLimits(int passengerCount, Direction spawnDirection);

private:
    float AddDistanceWithTime(float distance, float time);
    Path* path = nullptr;
    PathEndPoints* endPoints = nullptr;
};

}  // namespace game
