#pragma once

#include <memory>

#include "engine/math/Vec3.h"
#include "game/core/PerformantList.h"

namespace game {

class Path;
class FastSearchClosestIndex;

// A track sampled into points at equal distance steps. Positions along the track are
// an index, a distance (index × DivisionSize) or a time (a fraction of the points);
// note that index → time divides by Count while time → index multiplies by
// Count − 1 and rounds up.
class PathPoints {
public:
    static constexpr float kDefaultDivisionSize = 0.2f;
    static constexpr int kCapacity = 2000;

    PathPoints(Path& path, float divisionSize);
    ~PathPoints();

    void UpdatePathPoints(float divisionSize);
    float DivisionSize() const { return divisionSize; }
    int Count() const { return points.Count(); }
    float TotalDistance() const { return divisionSize * static_cast<float>(points.Count()); }
    // The live list: re-sampling refills this same object.
    const PerformantList<engine::Vec3>& ToList() const { return points; }
    // Grows each time the points are sampled anew: what was worked out from them is stale.
    unsigned Revision() const { return revision; }

    int ClosestIndex(engine::Vec3 position, bool lessPrecision = false);
    // The track's collider changed: the quick search answers afresh.
    void ForgetSearches();

    // These append to `list` and never clear it.
    void ToListFromPosition(PerformantList<engine::Vec3>& list, engine::Vec3 worldPos,
                            int offset = 0, bool lessPrecision = false);
    void ToListFromPositionBackward(PerformantList<engine::Vec3>& list, engine::Vec3 worldPos,
                                    int offset = 0, bool lessPrecision = false);
    void ToListFromIndex(PerformantList<engine::Vec3>& list, int index, int offset = 0) const;
    void ToListFromIndexBackward(PerformantList<engine::Vec3>& list, int index,
                                 int offset = 0) const;
    void ToListFromToPosition(PerformantList<engine::Vec3>& list, engine::Vec3 startPos,
                              engine::Vec3 endPos, int startOffset = 0, int endOffset = 0,
                              bool lessPrecision = false);

    engine::Vec3 GetPointAtDistance(float distance) const;
    engine::Vec3 GetPointAtDistanceFromEnd(float distance) const;
    engine::Vec3 GetPointAtTime(float time) const;
    engine::Vec3 GetDirectionAtPosition(engine::Vec3 position, bool lessPrecision = false);
    engine::Vec3 GetDirectionAtDistance(float distance) const;
    engine::Vec3 GetDirectionAtTime(float time) const;
    engine::Vec3 GetDirectionAtIndex(int index) const;
    float GetDistanceAtPoint(engine::Vec3 point, bool lessPrecision = false);
    float GetTimeAtPoint(engine::Vec3 point, bool lessPrecision = false);

    float ConvertIndexToDistance(int index) const {
        return divisionSize * static_cast<float>(index);
    }
    float ConvertIndexToTime(int index) const;
    float ConvertTimeToDistance(float time) const;
    float ConvertDistanceToTime(float distance) const;
    int ConvertTimeToIndex(float time) const { return TimeToIndex(time); }

    int DistanceToIndex(float distance) const;
    int ClampIndex(int index) const;
    int TimeToIndex(float time) const;
    static float ClampTime(float time);

private:
    void Sample();

    Path& path;
    PerformantList<engine::Vec3> points{kCapacity};
    std::unique_ptr<FastSearchClosestIndex> fastSearch;
    float divisionSize;
    unsigned revision = 0;
};

}  // namespace game
