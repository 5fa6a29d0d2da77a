/*
 * Samples a track's curve at a fixed step and translates between index, distance, time and world
 * position. The track and its points depend on each other: the constructor already calls the
 * track's length and point methods. A new sampling refills the same list, raises the revision and
 * drops the quick search's answers.
 */
#include "game/track/PathPoints.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/track/FastSearchClosestIndex.h"
#include "game/track/Path.h"

namespace game {

using engine::Vec3;

PathPoints::PathPoints(Path& path, float divisionSize) : path(path), divisionSize(divisionSize) {
    Sample();
}

PathPoints::~PathPoints() = default;

void PathPoints::UpdatePathPoints(float newDivisionSize) {
    divisionSize = newDivisionSize;
    Sample();
}

// Points at 0, s, 2s, … strictly below the length, one at least, counted by index (a
// running float sum stops moving on a long track). Single precision on purpose: a
// length of 1.0 in steps of 0.2 gives five points.
void PathPoints::Sample() {
    ++revision;
    ForgetSearches();
    points.Clear();
    float length = path.PathLength();
    int i = 0;
    // The first point goes in before the test, so a zero length still gives one: 0.2 / 0 is
    // infinite and ends the loop. The step must be above zero, or i would never carry it to the
    // length.
    do {
        points.Add(path.GetPointAtDistance(static_cast<float>(i) * divisionSize));
    } while (static_cast<float>(++i) * divisionSize / length < 1);
}

int PathPoints::ClosestIndex(Vec3 position, bool lessPrecision) {
    // The precise way gets a distance from the curve and rounds it down to a sample.
    if (!lessPrecision) return DistanceToIndex(path.GetClosestDistanceAlongPath(position));
    if (!fastSearch) fastSearch = std::make_unique<FastSearchClosestIndex>(path, points);
    return fastSearch->Search(position);
}

void PathPoints::ForgetSearches() {
    if (fastSearch) fastSearch->Forget();
}

void PathPoints::ToListFromPosition(PerformantList<Vec3>& list, Vec3 worldPos, int offset,
                                    bool lessPrecision) {
    ToListFromIndex(list, ClosestIndex(worldPos, lessPrecision), offset);
}

void PathPoints::ToListFromPositionBackward(PerformantList<Vec3>& list, Vec3 worldPos, int offset,
                                            bool lessPrecision) {
    ToListFromIndexBackward(list, ClosestIndex(worldPos, lessPrecision), offset);
}

void PathPoints::ToListFromIndex(PerformantList<Vec3>& list, int index, int offset) const {
    // Clamping means an offset past the end still adds the last point.
    for (int i = ClampIndex(index + offset); i < Count(); ++i) list.Add(points[i]);
}

void PathPoints::ToListFromIndexBackward(PerformantList<Vec3>& list, int index, int offset) const {
    for (int i = ClampIndex(index - offset); i >= 0; --i) list.Add(points[i]);
}

void PathPoints::ToListFromToPosition(PerformantList<Vec3>& list, Vec3 startPos, Vec3 endPos,
                                      int startOffset, int endOffset, bool lessPrecision) {
    int s = ClampIndex(ClosestIndex(startPos, lessPrecision) + startOffset);
    int e = ClampIndex(ClosestIndex(endPos, lessPrecision) - endOffset);
    int step = e > s ? 1 : -1;
    // The end point is left out: 2 to 5 adds 2, 3, 4, while 5 to 2 adds 5, 4, 3, and equal ends
    // add nothing.
    for (int n = std::abs(e - s), i = s; n > 0; --n, i += step) list.Add(points[i]);
}

// The fraction is the remainder itself, not divided by the step: at the default step
// the point stays within the first fifth of its segment.
Vec3 PathPoints::GetPointAtDistance(float distance) const {
    // For 0.5 at a step of 0.2 this is sample 2 plus 0.1 of the way to sample 3. Past the end both
    // indices are the last, and a negative distance gives the first point.
    int i = DistanceToIndex(distance);
    int j = ClampIndex(i + 1);
    float f = std::clamp(std::fmod(distance, divisionSize), 0.0f, 1.0f);
    return points[i] + (points[j] - points[i]) * f;
}

Vec3 PathPoints::GetPointAtDistanceFromEnd(float distance) const {
    int i = DistanceToIndex(distance);
    // Counts back from the last sample: with 10 points, 0.5 at a step of 0.2 starts at sample 7
    // and leans towards 6.
    Vec3 a = points[Count() - i - 1];
    Vec3 b = points[ClampIndex(Count() - i - 2)];
    float f = std::clamp(std::fmod(distance, divisionSize), 0.0f, 1.0f);
    return a + (b - a) * f;
}

Vec3 PathPoints::GetPointAtTime(float time) const {
    return points[TimeToIndex(time)];
}

Vec3 PathPoints::GetDirectionAtPosition(Vec3 position, bool lessPrecision) {
    return GetDirectionAtIndex(ClosestIndex(position, lessPrecision));
}

Vec3 PathPoints::GetDirectionAtDistance(float distance) const {
    return GetDirectionAtIndex(DistanceToIndex(distance));
}

Vec3 PathPoints::GetDirectionAtTime(float time) const {
    return GetDirectionAtIndex(TimeToIndex(time));
}

// The chord five points ahead; tracks shorter than six points answer with the chord
// over all of them.
Vec3 PathPoints::GetDirectionAtIndex(int index) const {
    int last = Count() - 1;
    // Of 20 points, index 18 is pulled back to 14 and answers with the chord from 14 to 19.
    int k = std::clamp(index, 0, std::max(0, Count() - 6));
    Vec3 chord = points[std::min(k + 5, last)] - points[k];
    return chord.XY().Normalized();
}

float PathPoints::GetDistanceAtPoint(Vec3 point, bool lessPrecision) {
    return divisionSize * static_cast<float>(ClosestIndex(point, lessPrecision));
}

float PathPoints::GetTimeAtPoint(Vec3 point, bool lessPrecision) {
    if (Count() == 0) return 0;
    // Adding 1 makes the last sample come out as 1, where ConvertIndexToTime gives 0.9 for the
    // last of 10.
    return static_cast<float>(ClosestIndex(point, lessPrecision) + 1) / static_cast<float>(Count());
}

float PathPoints::ConvertIndexToTime(int index) const {
    return static_cast<float>(index) / static_cast<float>(Count());
}

float PathPoints::ConvertTimeToDistance(float time) const {
    return divisionSize * static_cast<float>(TimeToIndex(time));
}

float PathPoints::ConvertDistanceToTime(float distance) const {
    return static_cast<float>(DistanceToIndex(distance)) / static_cast<float>(Count());
}

int PathPoints::DistanceToIndex(float distance) const {
    return ClampIndex(static_cast<int>(std::floor(distance / divisionSize)));
}

int PathPoints::ClampIndex(int index) const {
    // An empty list gives 0; the inner max keeps the bounds in order.
    return std::clamp(index, 0, std::max(0, Count() - 1));
}

int PathPoints::TimeToIndex(float time) const {
    // With 11 points, 0.25 is 2.5 and rounds up to sample 3.
    return static_cast<int>(std::ceil(ClampTime(time) * static_cast<float>(Count() - 1)));
}

float PathPoints::ClampTime(float time) {
    return std::clamp(time, 0.0f, 1.0f);
}

}  // namespace game
