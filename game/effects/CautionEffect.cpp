/*
 * Shows a caution icon on a vehicle while its detection reports another vehicle or its route is
 * blocked. The constructor spawns the icon and subscribes to detection and to the level's end;
 * both reasons then go through Set, which plays an animation only when the combined state changes.
 * Once the level is over the icon is stopped and later changes are ignored.
 */
#include "game/effects/CautionEffect.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/core/LevelState.h"
#include "game/effects/VehicleUIAnimation.h"
#include "game/vehicles/VehicleDetection.h"

namespace game {

CautionEffect::CautionEffect(VehicleUIAnimation& ui) {
    engine::SceneObject* icon = ui.SpawnIcon(ui.CautionAnimatorTemplate);
    cautionObject = icon;
    if (icon) animator = icon->GetComponent<engine::Animator>();
    auto* detection = ui.Object().GetComponent<VehicleDetection>();
    if (!detection) {
        GameDebug::ShowComponentNotFoundError<VehicleDetection>(&ui);
        return;
    }
    if (!icon) {
        GameDebug::ShowNullReferenceError("Caution Effect", &ui);
        return;
    }
    // The handlers capture this, so the effect must stay at the same address for as long as they
    // are subscribed.
    detection->OnVehicleDetected.Subscribe(ui, [this](VehicleDetection*) { Set(detected, true); });
    detection->OnVehicleGone.Subscribe(ui, [this](VehicleDetection*) { Set(detected, false); });
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(ui, [this](LevelResult) {
            if (animator) animator->Play("Stop");
            active = false;
        });
    active = true;
}

void CautionEffect::SetRouteBlocked(bool blocked) {
    Set(routeBlocked, blocked);
}

// Shown while either reason holds.
void CautionEffect::Set(bool& flag, bool value) {
    if (!active || flag == value) return;
    bool before = Showing();
    flag = value;
    // If a vehicle is already detected when the route becomes blocked, the icon is showing before
    // and after, so its animation is not restarted.
    if (Showing() != before && animator) animator->Play(Showing() ? "Play" : "Stop");
}

}  // namespace game
