/*
 * Keeps the vehicles now asking for the arrow and plays an animation only when that set starts or
 * stops being needed. Update withdraws dead vehicles, so one that never calls Stop can't hold the
 * arrow open.
 */
#include "game/effects/IncomingArrow.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/core/RotationHelper.h"
#include "game/track/PathEndPoints.h"
#include "game/vehicles/Vehicle.h"

namespace game {

void IncomingArrow::Awake() {
    animator = Object().GetComponent<engine::Animator>();
    sendersList.reserve(8);
}

void IncomingArrow::Play(Vehicle& sender) {
    // Tested before the vehicle is added: the first sender starts the arrow, a second finds the
    // list filled and doesn't restart it.
    if (animator && sendersList.empty()) animator->Play("Start");
    engine::ObjectRef<Vehicle> ref(&sender);
    if (std::find(sendersList.begin(), sendersList.end(), ref) == sendersList.end())
        sendersList.push_back(ref);
}

void IncomingArrow::Stop(Vehicle& sender) {
    std::erase(sendersList, engine::ObjectRef<Vehicle>(&sender));
    if (sendersList.empty()) Emptied();
}

void IncomingArrow::Update() {
    // Leaving early on an empty list keeps "End" from replaying each frame.
    if (sendersList.empty()) return;
    if (std::erase_if(sendersList, [](const auto& v) { return !v.IsAlive(); }) > 0 &&
        sendersList.empty())
        Emptied();
}

void IncomingArrow::Emptied() {
    if (animator) animator->Play("End");
}

void IncomingArrow::SetRotation(PathEndPoints& endPoints, Direction direction) {
    engine::Vec3 d =
        direction == Direction::Forward ? endPoints.LeftDirection() : endPoints.RightDirection();
    Object().transform.SetRotation(RotationHelper::LookTowards2D(d));
}

}  // namespace game
