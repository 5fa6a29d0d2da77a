/*
 * Each physics step places a row of probe points along the track ahead, tests them for foreign
 * vehicle colliders and compares the answer with the last one. Events go out only when that answer
 * changes, not on every step. The points are kept until the track, its revision, the index or the
 * way of travel differs, and one wide query comes before the single probes.
 */
#include "game/vehicles/VehicleDetection.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/track/Path.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleMovement.h"

namespace game {

void VehicleDetection::Start() {
    vehicle = Object().GetComponent<Vehicle>();
    movement = vehicle ? vehicle->Movement() : nullptr;
    if (!movement) GameDebug::ShowComponentNotFoundError<VehicleMovement>(this);
    probes.reserve(static_cast<size_t>(std::max(searchDivision, 0)));
}

// Its own parts are no find: the movement's object, and the root's direct children.
bool VehicleDetection::Probe(engine::Vec2 at, float radius, std::span<engine::Collider2D*> hits) {
    auto own = [this](const engine::Collider2D& c) {
        const engine::SceneObject& hit = c.Object();
        return &hit == &movement->Object() || hit.Parent() == &Object() || &hit == &Object();
    };
    return engine::Physics2D::OverlapCircle(at, radius, vehicleMask, hits, own) > 0;
}

// One circle holding every probe's, a little wider: most steps it finds nothing, and
// then no probe would find anything either.
bool VehicleDetection::AnythingAround() {
    // With the default settings on a straight track the probes lie 0.5 and 1 ahead, so the centre
    // is at 0.75, the reach 0.25 and this circle's radius 0.25 + 1 + 0.05 = 1.3.
    constexpr float kMargin = 0.05f;
    return Probe(probesCenter, probesReach + searchRadius + kMargin, aroundArray);
}

// The index moves on only every few steps, so most steps the probes stand where they
// stood.
void VehicleDetection::PlaceProbes(Path& track, bool normal, bool backward, int index) {
    PathPoints& points = track.GetPathPoints();
    ProbesFrom from{track.InstanceId(), points.Revision(), index, backward, normal};
    if (from == probesFrom) return;
    probesFrom = from;
    float m = backward ? -1.0f : 1.0f;
    float s = points.ConvertIndexToDistance(index);
    probes.clear();
    for (int i = 1; i <= searchDivision; ++i) {
        float d =
            s + m * searchDistance * static_cast<float>(i) / static_cast<float>(searchDivision);
        // On a looped track of length 10, a probe at 10.5 wraps round to 0.5.
        if (loopedSearch && normal && d > points.TotalDistance()) d -= points.TotalDistance();
        probes.push_back(points.GetPointAtDistance(d).XY());
    }
    if (probes.empty()) return;
    probesCenter = (probes.front() + probes.back()) / 2;
    probesReach = 0;
    // Measured over all the probes, since on a bend a middle one can lie farther from the centre
    // than the two ends.
    for (engine::Vec2 p : probes) probesReach = std::max(probesReach, (p - probesCenter).Length());
}

void VehicleDetection::FixedUpdate() {
    if (!active || !movement || !vehicle || !vehicle->Enabled()) return;
    Path* track = movement->CurrentPath();
    if (!track) return;
    bool normal = track->PathType() == Path::Type::Normal;
    bool backward = normal && movement->CurrentDirection() == Direction::Backward;
    PlaceProbes(*track, normal, backward, movement->CurrentPathPointIndex());
    bool found = false;
    if (!probes.empty() && AnythingAround())
        for (engine::Vec2 at : probes)
            if ((found = Probe(at, searchRadius, collisionArray))) break;
    if (found && !anyVehicleDetected) {
        anyVehicleDetected = true;
        OnVehicleDetected.Raise(this);
    } else if (!found && anyVehicleDetected) {
        // Cleared before the event: a listener that starts the vehicle makes VehicleAutoStop ask
        // AnyVehicleDetected at once, and a stale true would stop it again.
        anyVehicleDetected = false;
        OnVehicleGone.Raise(this);
    }
}

}  // namespace game
