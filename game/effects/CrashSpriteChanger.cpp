/*
 * Swaps a part's sprite for its damaged picture when the vehicle above it reports its death.
 */
#include "game/effects/CrashSpriteChanger.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "game/vehicles/Vehicle.h"

namespace game {

// The picture's name must be set before this runs, because an empty one means no subscription. The
// renderer is held by a reference that is tested at the crash, since it may be gone by then.
void CrashSpriteChanger::Start() {
    auto* vehicle = Object().GetComponentInParent<Vehicle>();
    auto* renderer = Object().GetComponent<engine::SpriteRenderer>();
    if (!vehicle || !renderer || damagedSprite.empty()) return;
    engine::ObjectRef<engine::SpriteRenderer> target(renderer);
    vehicle->OnVehicleDead().Subscribe(*this, [this, target] {
        if (target) target->art = damagedSprite;
    });
}

}  // namespace game
