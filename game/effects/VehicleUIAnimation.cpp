#include "game/effects/VehicleUIAnimation.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/core/SpawnManager.h"
#include "game/routes/PathConnector.h"
#include "game/vehicles/Vehicle.h"

namespace game {

engine::SceneObject* VehicleUIAnimation::SpawnIcon(
    const engine::Template<engine::SceneObject>* icon) {
    if (!icon) return nullptr;
    return SpawnManager::Spawn(*icon, &Object());
}

void VehicleUIAnimation::Start() {
    auto* found = Object().GetComponent<Vehicle>();
    vehicle = found;
    tap.emplace(*this, found);
    drag.emplace(*this, found);
    caution.emplace(*this);
}

// The root of a train stays put while its engine drives, so the icons follow the
// vehicle's position, not their parent's. An icon is only ever drawn: with no device
// to draw on (a headless run that takes no picture) it need not follow.
void VehicleUIAnimation::LateUpdate() {
    if (!vehicle) return;
    if (engine::RenderSystem::Device()) {
        engine::Vec3 at = engine::Vec3(vehicle->Position()) + IconOffset;
        for (engine::SceneObject* icon :
             {tap ? tap->Icon() : nullptr, drag ? drag->Icon() : nullptr,
              caution ? caution->Icon() : nullptr})
            if (icon) {
                icon->transform.SetPosition(at);
                icon->transform.SetRotation(engine::Quat::Identity());
            }
    }
    if (caution && drag) {
        PathConnector* connector = drag->Connector();
        caution->SetRouteBlocked(connector && connector->SnappedPathBlocked());
    }
}

}  // namespace game
