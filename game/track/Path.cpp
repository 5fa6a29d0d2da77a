/*
 * Keeps a track's sampled points and its edge collider in step with its curve. Waking finds the
 * curve, then the collider, then samples; an update samples again and rewrites the collider from
 * the result. The sampler calls back into the virtual curve queries, so a subclass can supply
 * another curve.
 */
#include "game/track/Path.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/track/PathPoints.h"

namespace game {

Path::~Path() = default;

void Path::Awake() {
    bezierPath = Object().GetComponent<engine::BezierPath>();
    if (!bezierPath) GameDebug::ShowComponentNotFoundError<engine::BezierPath>(this);
    SetUpTrack();
}

void Path::SetUpTrack() {
    edgeCollider = Object().GetComponent<engine::EdgeCollider2D>();
    if (!edgeCollider) {
        edgeCollider = &Object().AddComponent<engine::EdgeCollider2D>();
        edgeCollider->SetTrigger(true);
    }
    SetEdgeColliderPoints();
}

float Path::PathLength() const {
    return bezierPath ? bezierPath->Length() : 0;
}

engine::Vec3 Path::GetPointAtDistance(float distance) const {
    return bezierPath ? bezierPath->PointAtDistance(distance) : Object().transform.Position();
}

float Path::GetClosestDistanceAlongPath(engine::Vec3 point) const {
    return bezierPath ? bezierPath->ClosestDistanceAlongPath(point) : 0;
}

void Path::UpdatePath() {
    GetUpdatedPathPoints();
    SetEdgeColliderPoints();
}

PathPoints& Path::GetPathPoints() {
    // Built on first use, and the constructor samples at once, so the curve has to be in place by
    // then.
    if (!pathPoints)
        pathPoints = std::make_unique<PathPoints>(
            *this, overrideDivisionSize ? DivisionSize : PathPoints::kDefaultDivisionSize);
    return *pathPoints;
}

PathPoints& Path::GetUpdatedPathPoints() {
    PathPoints& points = GetPathPoints();
    points.UpdatePathPoints(DivisionSize);
    return points;
}

void Path::SetEdgeColliderPoints() {
    const PerformantList<engine::Vec3>& points = GetPathPoints().ToList();
    // Kept between calls: connector tracks are rebuilt while the finger moves.
    static std::vector<engine::Vec2> local;
    local.clear();
    // Samples are in world space, while the collider takes points relative to its object.
    for (const engine::Vec3& p : points)
        local.push_back(Object().transform.InverseTransformPoint(p).XY());
    if (edgeCollider) edgeCollider->SetPoints(local.data(), local.size());
    // Comes after the collider is rewritten, so that no quick answer found with the old shape
    // outlives it.
    GetPathPoints().ForgetSearches();
}

}  // namespace game
