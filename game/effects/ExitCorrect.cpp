/*
 * Keeps a list of open requests, one entry per Play, and shows the mark in the colour of the
 * newest. Stop takes one entry out, Update drops those whose vehicle has died, and the "Stop"
 * animation plays once the list is empty.
 */
#include "game/effects/ExitCorrect.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/passengers/GameColorType.h"
#include "game/vehicles/Vehicle.h"

namespace game {

void ExitCorrect::Awake() {
    animator = Object().GetComponent<engine::Animator>();
    sprite = Object().GetComponent<engine::SpriteRenderer>();
    requestedVehicles.reserve(8);
}

void ExitCorrect::Play(Vehicle& sender) {
    requestedVehicles.emplace_back(&sender);
    if (animator) animator->Play("Start");
    UpdateColor();
}

void ExitCorrect::Stop(Vehicle& sender) {
    // Removes one entry, the oldest of this vehicle: after two Play calls and one Stop the mark is
    // still shown.
    auto found = std::find(requestedVehicles.begin(), requestedVehicles.end(),
                           engine::ObjectRef<Vehicle>(&sender));
    if (found != requestedVehicles.end()) requestedVehicles.erase(found);
    if (requestedVehicles.empty()) Emptied();
    UpdateColor();
}

void ExitCorrect::Update() {
    if (requestedVehicles.empty()) return;
    // With nothing erased the newest request is unchanged, so the colour is left alone.
    if (std::erase_if(requestedVehicles, [](const auto& v) { return !v.IsAlive(); }) == 0) return;
    if (requestedVehicles.empty()) Emptied();
    UpdateColor();
}

void ExitCorrect::Emptied() {
    if (animator) animator->Play("Stop");
}

// The newest request still open gives the colour; with none it stays as it was.
void ExitCorrect::UpdateColor() {
    if (requestedVehicles.empty() || !sprite) return;
    Vehicle* newest = requestedVehicles.back().Get();
    auto* color = newest ? newest->Object().GetComponent<GameColorType>() : nullptr;
    if (!color) return;
    engine::Rgba c = color->MyColor();
    sprite->tint = {c.r, c.g, c.b, sprite->tint.a};
}

}  // namespace game
