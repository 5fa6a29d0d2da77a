/*
 * Spawns the tap icon, plays its clip as the vehicle starts or stops, and despawns it when the
 * level is over.
 */
#include "game/effects/StartStopAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/core/LevelState.h"
#include "game/core/SpawnManager.h"
#include "game/effects/VehicleUIAnimation.h"
#include "game/vehicles/Vehicle.h"

namespace game {

StartStopAnimation::StartStopAnimation(VehicleUIAnimation& vehicleUI, Vehicle* v) : vehicle(v) {
    engine::SceneObject* icon = vehicleUI.SpawnIcon(vehicleUI.TapAnimatorTemplate);
    tapObject = icon;
    if (icon) animator = icon->GetComponent<engine::Animator>();
    if (v) {
        // The handlers hold this object's address, so it must stay in place while they are
        // subscribed.
        v->OnToggleMovement().Subscribe(vehicleUI, [this] { Toggled(); });
        active = true;
    }
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(vehicleUI, [this](LevelResult) {
            SpawnManager::Despawn(tapObject.Get());
            active = false;
        });
}

void StartStopAnimation::Toggled() {
    Vehicle* v = vehicle.Get();
    engine::Animator* a = animator.Get();
    // A toggle after the level's end, or with no icon or animator to play on, does nothing.
    if (!active || !v || !a) return;
    a->Play(v->IsMoving() ? "Stop" : "Start");
}

}  // namespace game
