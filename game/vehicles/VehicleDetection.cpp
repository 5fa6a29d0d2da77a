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
    constexpr float kMargin = 0.05f;
    engine::Vec2 center = (probes.front() + probes.back()) / 2;
    float reach = 0;
    for (engine::Vec2 p : probes) reach = std::max(reach, (p - center).Length());
    return Probe(center, reach + searchRadius + kMargin, aroundArray);
}

void VehicleDetection::FixedUpdate() {
    if (!active || !movement || !vehicle || !vehicle->Enabled()) return;
    Path* track = movement->CurrentPath();
    if (!track) return;
    PathPoints& points = track->GetPathPoints();
    bool normal = track->PathType() == Path::Type::Normal;
    float m = normal && movement->CurrentDirection() == Direction::Backward ? -1.0f : 1.0f;
    float s = points.ConvertIndexToDistance(movement->CurrentPathPointIndex());
    probes.clear();
    for (int i = 1; i <= searchDivision; ++i) {
        float d =
            s + m * searchDistance * static_cast<float>(i) / static_cast<float>(searchDivision);
        if (loopedSearch && normal && d > points.TotalDistance()) d -= points.TotalDistance();
        probes.push_back(points.GetPointAtDistance(d).XY());
    }
    bool found = false;
    if (!probes.empty() && AnythingAround())
        for (engine::Vec2 at : probes)
            if ((found = Probe(at, searchRadius, collisionArray))) break;
    if (found && !anyVehicleDetected) {
        anyVehicleDetected = true;
        OnVehicleDetected.Raise(this);
    } else if (!found && anyVehicleDetected) {
        anyVehicleDetected = false;
        OnVehicleGone.Raise(this);
    }
}

}  // namespace game
