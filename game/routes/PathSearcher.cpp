/*
 * Finds the track the player aims at and the point where the route may join it. Search takes the
 * pointer's world position, picks the nearest track, limits the aim to the allowed angle, then
 * casts a ray at that track and tests the hit. If only the approach to the track's direction is at
 * fault, or that among others, the aim is moved along the track and tested once more. The aim, the
 * track time and the clamped hit point are shared between these steps, so their order matters.
 */
#include "game/routes/PathSearcher.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/core/RotationHelper.h"
#include "game/routes/InputManager.h"
#include "game/routes/PathConnector.h"
#include "game/track/Path.h"
#include "game/track/PathEndPoints.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehiclePathQueue.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

float AngleBetween(Vec2 a, Vec2 b) {
    float la = a.Length(), lb = b.Length();
    // A zero vector has no direction; returning 0 avoids dividing by zero and lets the angle pass.
    if (la <= 0 || lb <= 0) return 0;
    // Rounding can push the quotient slightly past 1, where acos has no result, hence the clamp.
    return std::acos(std::clamp(Vec2::Dot(a, b) / (la * lb), -1.0f, 1.0f)) *
           RotationHelper::kRadToDeg;
}

Vec2 Rotated(Vec2 v, float degrees) {
    float r = degrees / RotationHelper::kRadToDeg;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

float Sign(float v) {
    // Zero counts as negative, so an aim straight behind is turned to the negative side.
    return v > 0 ? 1.0f : -1.0f;
}

}  // namespace

void PathSearcher::Reset() {
    snappedPath = nullptr;
    // Without a snap the hit point is the current aim: the raw pointer position when no track
    // qualifies, the angle-limited one when SearchForPath rejects a track.
    hitPoint = tapWorldPosition.XY();
}

void PathSearcher::Search() {
    Vec3 finger = inputManager.InputWorldPosition();
    tapWorldPosition = {finger.x, finger.y, 0};
    Path* nearest = SearchPathNearestToInput();
    // The avoided track is compared after the search, so when it is the nearest one there is no
    // snap, even if another track is also in range.
    if (!nearest || nearest == AvoidPath()) {
        Reset();
        return;
    }
    ClampTapPositionAngle();
    SearchForPath(*nearest);
}

// On a tie the first found wins; a track exactly at the radius is not taken.
Path* PathSearcher::SearchPathNearestToInput() {
    float radius = inputManager.PathSnapRadius();
    Vec2 aim = tapWorldPosition.XY();
    unsigned mask = pathConnector.PathMask;
    // An unchanged aim, radius and mask reuse the last answer, a null one included, and skip the
    // physics query.
    if (nearestFound && Vec2::SameBits(nearestFound->aim, aim) &&
        Vec2::SameBits(nearestFound->radius, radius) && nearestFound->mask == mask)
        return nearestFound->path;
    int count = engine::Physics2D::OverlapCircle(aim, radius, mask, overlappedPathArray);
    // Distances are compared squared, which spares the roots.
    float best = radius * radius;
    engine::Collider2D* found = nullptr;
    for (int i = 0; i < count; ++i) {
        float d = (engine::Physics2D::ClosestPoint(*overlappedPathArray[i], aim) - aim).SqrLength();
        if (d < best) {
            best = d;
            found = overlappedPathArray[i];
        }
    }
    nearestFound = {aim, radius, mask, found ? found->Object().GetComponent<Path>() : nullptr};
    return nearestFound->path;
}

// The track the vehicle is on, or, on a connector, the one queued after it.
Path* PathSearcher::AvoidPath() {
    Vehicle* vehicle = pathConnector.TargetVehicle();
    if (!vehicle) return nullptr;
    Path* current = vehicle->CurrentPath();
    if (current && current->PathType() == Path::Type::Connector && pathConnector.TargetPathQueue())
        return pathConnector.TargetPathQueue()->LastAddedPath();
    return current;
}

// An aim more than AngleLimit off the heading is turned to the limit on the finger's
// side. The side is read in the connector's own frame, whichever way it heads.
void PathSearcher::ClampTapPositionAngle() {
    const engine::Transform& t = pathConnector.Object().transform;
    Vec3 local = t.InverseTransformPoint(tapWorldPosition);
    float a = std::atan2(local.y, local.x) * RotationHelper::kRadToDeg;
    float limit = pathConnector.AngleLimit;
    if (std::abs(a) <= limit) return;
    Vec2 h = pathConnector.GetDirection().XY();
    float s = Sign(local.y);
    // Keeps the distance and changes only the angle: for a connector at the origin heading along
    // +x with limit 90, a finger at (-3,4) is about 127 degrees off and becomes (0,5).
    Vec2 aim = Rotated(h, limit * s).Normalized() * local.XY().Length() + t.Position().XY();
    tapWorldPosition = {aim.x, aim.y, 0};
}

void PathSearcher::SearchForPath(Path& track) {
    // Clears the previous snap first, so a failed test below leaves none.
    Reset();
    currentPath = &track;
    bool pathAngleFailed = false;
    bool valid = ValidPathFound(pathAngleFailed);
    // Only a failed track angle is worth a second try; a ray that misses the track leaves this
    // false.
    if (pathAngleFailed) {
        FindValidPathAngleForward();
        valid = ValidPathFound(pathAngleFailed);
    }
    if (!valid) return;
    snappedPath = &track;
    hitPoint = clampedHitPoint;
}

// The vehicle keeps its direction of travel onto the new track, so the approach is
// held against the way it will run there.
bool PathSearcher::CheckAngleWithCurrentPath() const {
    PathPoints& points = currentPath->GetPathPoints();
    // Uses the track time that ValidPathFound or the stepping loop has just set, so that must
    // happen first.
    Vec2 d = points.GetDirectionAtIndex(points.TimeToIndex(_pathHitPoint_Time)).XY();
    if (TravelsBackward()) d = -d;
    Vec2 approach = tapWorldPosition.XY() - pathConnector.Object().transform.Position().XY();
    // The same limit works in reverse here: the approach may differ from the travel direction by
    // up to 180 minus AngleLimit, plus the tolerance. A limit of 90 allows about 90 degrees, a
    // limit of 120 only about 60.
    return 180 - AngleBetween(approach, d) >= pathConnector.AngleLimit - kAngleTolerance;
}

bool PathSearcher::ValidPathFound(bool& pathAngleFailed) {
    pathAngleFailed = false;
    Vec2 origin = pathConnector.Object().transform.Position().XY();
    Vec2 toward = (tapWorldPosition.XY() - origin).Normalized();
    int count =
        engine::Physics2D::RayCastAll(origin, toward, 100, pathConnector.PathMask, searchPathCache);
    for (int i = 0; i < count; ++i) {
        // Other tracks crossed by the ray are passed over. The first hit on the chosen track
        // decides, because the loop body ends in a return.
        if (searchPathCache[i].collider->Object().GetComponent<Path>() != currentPath) continue;
        Vec2 hit = searchPathCache[i].point;
        PathPoints& points = currentPath->GetPathPoints();
        _pathHitPoint_Time = points.GetTimeAtPoint(hit, true);
        clampedHitPoint = hit;
        // The exits are looked up again only when the track changes.
        if (currentPath != endsTrack) {
            endsTrack = currentPath;
            ends = currentPath->Object().GetComponent<PathEndPoints>();
        }
        if (ends && !ends->IsWithinLimit(_pathHitPoint_Time)) {
            // A hit outside the usable part moves to its nearest allowed time, and the point is
            // recomputed so that time and point stay together for the tests below.
            _pathHitPoint_Time = ends->ClampWithinLimit(_pathHitPoint_Time);
            clampedHitPoint = points.GetPointAtTime(_pathHitPoint_Time).XY();
        }
        bool pathAngle = CheckAngleWithCurrentPath();
        // Reported apart from the overall result, so the caller can retry even when another test
        // failed too.
        pathAngleFailed = !pathAngle;
        Vec2 toJoin = clampedHitPoint - origin;
        // Five degrees of slack, since clamping to the exits can move the join point off the
        // limited aim: with a limit of 90, 95 still passes.
        bool joinAngle =
            AngleBetween(pathConnector.GetDirection().XY(), toJoin) <= pathConnector.AngleLimit + 5;
        float threshold = pathConnector.DistanceThreshold;
        // Both sides are squared: a threshold of 0.5 asks for at least 0.25.
        bool farEnough = toJoin.SqrLength() >= threshold * threshold;
        return joinAngle && farEnough && pathAngle;
    }
    return false;
}

bool PathSearcher::TravelsBackward() const {
    Vehicle* vehicle = pathConnector.TargetVehicle();
    return vehicle && vehicle->MovementDirection() == Direction::Backward;
}

// Along the target track in the vehicle's direction of travel, a twentieth of it at
// a time, until the approach agrees with the track.
void PathSearcher::FindValidPathAngleForward() {
    float step = TravelsBackward() ? -kPathAngleIncrement : kPathAngleIncrement;
    PathPoints& points = currentPath->GetPathPoints();
    while (_pathHitPoint_Time >= 0 && _pathHitPoint_Time <= 1) {
        // Steps before testing, since the starting point has already failed: from 0.5 forward it
        // tries 0.55, then 0.6.
        _pathHitPoint_Time += step;
        // Moving the aim is what carries the result back: the caller's second ray goes towards
        // this point, and the join lies where that ray first meets the track.
        tapWorldPosition = points.GetPointAtTime(_pathHitPoint_Time);
        tapWorldPosition.z = 0;
        if (CheckAngleWithCurrentPath()) return;
    }
}

}  // namespace game
