#include "game/passengers/StationEdgeCollider.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"

namespace game {

// The station's own outline is on the probed layers too; it does not count.
bool StationEdgeCollider::IsOverlappingAnything(const engine::SceneObject& station) {
    for (engine::Vec2 local : collisionCheckPoints) {
        engine::Vec2 world = station.transform.TransformPoint(local).XY();
        int count = engine::Physics2D::OverlapCircle(world, kMargin, mask, collisionArray);
        for (int i = 0; i < count; ++i)
            if (&collisionArray[i]->Object() != &station) return true;
    }
    return false;
}

}  // namespace game
