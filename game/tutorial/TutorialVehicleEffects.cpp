/*
 * Shows and removes the hand pictures that act out a gesture on a vehicle. Each play or stop call
 * hands its own template and handle to two shared helpers, so the three gestures behave alike and
 * can be on screen together. A handle refers to its hand from play until stop, and the getters
 * give null once it is empty.
 */
#include "game/tutorial/TutorialVehicleEffects.h"

#include "engine/scene/SceneObject.h"
#include "game/core/SpawnManager.h"
#include "game/tutorial/DragOnVehicle.h"
#include "game/tutorial/TapOnVehicle.h"
#include "game/vehicles/Vehicle.h"

namespace game {
namespace {

template <class Hand>
void PlayHand(engine::SceneObject& parent, const engine::Template<Hand>* hand, Vehicle* target,
              engine::ObjectRef<Hand>& instance) {
    // Without a template the handle becomes empty and no hand appears.
    instance = hand ? SpawnManager::Spawn(*hand, &parent) : nullptr;
    if (Hand* shown = instance.Get()) {
        // Set before the direct FixedUpdate call, so that first step already has its vehicle.
        shown->Target = target;
        shown->FixedUpdate();  // on the train from its first frame
    }
}

// The handle is let go at once, so a second stop finds nothing to remove twice.
template <class Hand>
void StopHand(engine::ObjectRef<Hand>& instance) {
    Hand* shown = instance.Get();
    instance = nullptr;
    if (!shown) return;
    shown->FadeOut(TutorialVehicleEffects::kFadeOut);
    // The removal delay of 1.0 outlasts the fade of 0.5, so the hand is not cut off halfway
    // through fading.
    SpawnManager::Despawn(shown, TutorialVehicleEffects::kDestroyDelay);
}

}  // namespace

TapOnVehicle* TutorialVehicleEffects::TapInstance() const {
    return tapInstance.Get();
}
DragOnVehicle* TutorialVehicleEffects::DragUpInstance() const {
    return dragUpInstance.Get();
}
DragOnVehicle* TutorialVehicleEffects::DragDownInstance() const {
    return dragDownInstance.Get();
}

void TutorialVehicleEffects::PlayTapAnimation(Vehicle* target) {
    PlayHand(Object(), tapTemplate, target, tapInstance);
}
void TutorialVehicleEffects::StopTapAnimation() {
    StopHand(tapInstance);
}
void TutorialVehicleEffects::PlayDragUpAnimation(Vehicle* vehicle) {
    PlayHand(Object(), dragUpTemplate, vehicle, dragUpInstance);
}
void TutorialVehicleEffects::StopDragUpAnimation() {
    StopHand(dragUpInstance);
}
void TutorialVehicleEffects::PlayDragDownAnimation(Vehicle* vehicle) {
    PlayHand(Object(), dragDownTemplate, vehicle, dragDownInstance);
}
void TutorialVehicleEffects::StopDragDownAnimation() {
    StopHand(dragDownInstance);
}

}  // namespace game
