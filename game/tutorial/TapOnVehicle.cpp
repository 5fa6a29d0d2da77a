/*
 * Keeps a hand on its train at each physics step and fades its sprite on request.
 */
#include "game/tutorial/TapOnVehicle.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/vehicles/Vehicle.h"

namespace game {

void TapOnVehicle::FixedUpdate() {
    Vehicle* target = Target.Get();
    if (!target || !target->Enabled()) return;
    engine::Vec2 at = target->Position();
    Object().transform.SetPosition({at.x, at.y, 0});
}

void TapOnVehicle::FadeOut(float time) {
    auto* sprite = Object().GetComponentInChildren<engine::SpriteRenderer>();
    if (!sprite) return;
    // The tween may outlive the sprite, so it holds a reference it can test instead of the raw
    // pointer.
    engine::ObjectRef<engine::SpriteRenderer> target = *sprite;
    engine::Tweens::To<float>(*sprite, sprite->tint.a, 0.0f, time, [target](float a) {
        if (target) target->tint.a = a;
    });
}

}  // namespace game
