/*
 * Works out where along a track a row of passengers may start, by taking the range between the end
 * marks and shortening it on the side the row grows towards.
 */
#include "game/passengers/PathStationSpawnSetting.h"

#include "engine/scene/SceneObject.h"
#include "game/track/Path.h"
#include "game/track/PathEndPoints.h"

namespace game {

Path* PathStationSpawnSetting::GetPath() {
    if (!path) path = Object().GetComponent<Path>();
    return path;
}

PathEndPoints* PathStationSpawnSetting::GetEndPoints() {
    if (!endPoints) endPoints = Object().GetComponent<PathEndPoints>();
    return endPoints;
}

Range PathStationSpawnSetting::SpawnRange() {
    PathEndPoints* ends = GetEndPoints();
    return ends ? Range(ends->leftEndPosition, ends->rightEndPosition) : Range(0, 1);
}

// A path's time need not grow evenly with distance, so the offset is added in distance and
// converted back. A negative distance moves towards the start.
float PathStationSpawnSetting::AddDistanceWithTime(float distance, float time) {
    PathPoints& points = GetPath()->GetPathPoints();
    return points.ConvertDistanceToTime(points.ConvertTimeToDistance(time) + distance);
}

// 0.6 of track per passenger: half a unit each and a tenth between.
Range PathStationSpawnSetting::AdjustedLimits(int n, Direction direction) {
    Range range = SpawnRange();
    if (!GetPath()) return range;
    // Five passengers need 2.5 + 0.5 = 3 units, taken off the maximum going forward or added to
    // the minimum otherwise.
    float length = static_cast<float>(n) * 0.5f + static_cast<float>(n) * 0.1f;
    if (direction == Direction::Forward)
        return {range.Minimum, AddDistanceWithTime(-length, range.Maximum)};
    return {AddDistanceWithTime(length, range.Minimum), range.Maximum};
}

}  // namespace game
