#include "game/passengers/StationEdgeCollider.h"

#include <functional>

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"

namespace game {

// The station's own outline is on the probed layers too; it does not count. Passed
// over before the exact test, so the probe stops at the first other collider.
bool StationEdgeCollider::IsOverlappingAnything(const engine::SceneObject& station) {
    const std::function<bool(const engine::Collider2D&)> own =
        [&station](const engine::Collider2D& c) { return &c.Object() == &station; };
    for (engine::Vec2 local : collisionCheckPoints) {
        engine::Vec2 world = station.transform.TransformPoint(local).XY();
        if (engine::Physics2D::OverlapCircle(world, kMargin, mask, collisionArray, own) > 0)
            return true;
    }
    return false;
}

}  // namespace game
