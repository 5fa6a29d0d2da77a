/*
 * Steers a follower by aiming at the sample beside its current index and stepping that index on
 * while the sample is within reach. Forward aims one index ahead and Backward one behind, and both
 * move the same index. End events are raised during these calls, before the direction is returned.
 */
#include "game/track/PathNavigation.h"

#include <algorithm>

#include "game/track/Path.h"
#include "game/track/PathPoints.h"

namespace game {

using engine::Vec3;

namespace {

float SqrDistance(Vec3 a, Vec3 b) {
    Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

Vec3 Normalized(Vec3 v) {
    float length = v.Length();
    return length > 1e-5f ? v / length : Vec3{};
}

}  // namespace

PathNavigation::PathNavigation(Path& path, engine::SceneObject& follower) : follower(follower) {
    Restart(path);
}

void PathNavigation::Restart(Path& newPath) {
    path = &newPath;
    // Points at the track's live list, so a new sampling shows through here while currentIndex
    // stays as it was.
    list = &newPath.GetPathPoints().ToList();
    currentIndex = newPath.GetPathPoints().ClosestIndex(follower.transform.Position()) + 2;
    OnReachedStart.Clear();
    OnReachedEnd.Clear();
}

Vec3 PathNavigation::ForwardTarget() const {
    const auto& points = Points();
    // With 10 points, an index of 11 is clamped to 8 and yields the last point, 9; a single point
    // yields itself.
    return points[std::clamp(currentIndex, 0, std::max(0, points.Count() - 2)) +
                  (points.Count() > 1)];
}

Vec3 PathNavigation::BackwardTarget() const {
    const auto& points = Points();
    return points[std::clamp(currentIndex, 1, std::max(1, points.Count() - 1)) - 1];
}

Vec3 PathNavigation::Forward() {
    UpdateForward();
    return Normalized(ForwardTarget() - Position());
}

Vec3 PathNavigation::Backward() {
    UpdateBackward();
    return Normalized(BackwardTarget() - Position());
}

// A distance exactly at the reach counts as reached going forward, but not going back.
void PathNavigation::UpdateForward() {
    int last = Points().Count() - 1;
    settled = true;
    while (SqrDistance(Position(), ForwardTarget()) <= SqrMinDistance) {
        currentIndex = std::clamp(currentIndex + 1, 0, std::max(0, last));
        if (CheckIfEndReached()) settled = false;
        // At the last index the target no longer moves on, so without this break the loop would
        // not end.
        if (currentIndex >= last) {
            settled = false;
            break;
        }
    }
}

void PathNavigation::UpdateBackward() {
    int last = Points().Count() - 1;
    settled = true;
    while (SqrDistance(Position(), BackwardTarget()) < SqrMinDistance) {
        currentIndex = std::clamp(currentIndex - 1, 0, std::max(0, last));
        if (CheckIfEndReached()) settled = false;
        if (currentIndex < 1) {
            settled = false;
            break;
        }
    }
}

bool PathNavigation::CheckIfEndReached() {
    if (currentIndex == 0 && OnReachedStart.SubscriberCount() > 0) {
        OnReachedStart.Raise();
        return true;
    }
    // Of 10 points this is index 8, where the target becomes the last point, so the event comes
    // one sample before the end.
    if (currentIndex == Points().Count() - 2 && OnReachedEnd.SubscriberCount() > 0) {
        OnReachedEnd.Raise();
        return true;
    }
    return false;
}

}  // namespace game
