/*
 * Answers a track's length, position and nearest-distance questions from a spline on the same
 * object, leaving sampling and the collider to the base class. Awake and UpdatePath refresh the
 * spline's length before they sample, because distances are scaled by it.
 */
#include "game/track/OptimizedPath.h"

#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"

namespace game {

void OptimizedPath::Awake() {
    spline = Object().GetComponent<engine::BezierSpline>();
    if (!spline) GameDebug::ShowComponentNotFoundError<engine::BezierSpline>(this);
    if (spline) spline->UpdateLength();
    SetUpTrack();
}

float OptimizedPath::PathLength() const {
    return spline ? spline->Length() : 0;
}

engine::Vec3 OptimizedPath::GetPointAtDistance(float distance) const {
    if (!spline) return Object().transform.Position();
    float length = spline->Length();
    // The spline is asked by fraction: distance 3 on a length of 12 becomes 0.25.
    return spline->GetPoint(length > 0 ? distance / length : 0);
}

float OptimizedPath::GetClosestDistanceAlongPath(engine::Vec3 point) const {
    return spline ? spline->FindNearestPointTo(point, 100) * spline->Length() : 0;
}

void OptimizedPath::UpdatePath() {
    if (!spline) spline = Object().GetComponent<engine::BezierSpline>();  // added after us
    if (spline) spline->UpdateLength();
    Path::UpdatePath();
}

}  // namespace game
