/*
 * Each call goes through a lookup that keeps the object's animator once found; with none there,
 * the call does nothing and the next one looks again.
 */
#include "game/vehicles/VehicleAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"

namespace game {

engine::Animator* VehicleAnimation::Animator() {
    if (!animator) animator = Object().GetComponent<engine::Animator>();
    return animator;
}

void VehicleAnimation::PlayIdle() {
    if (Animator()) animator->Play("Idle");
}

void VehicleAnimation::PlayStop() {
    if (Animator()) animator->Play("Stop");
}

void VehicleAnimation::StopPlayback() {
    if (Animator()) animator->SetEnabled(false);
}

}  // namespace game
