#include "game/effects/CarriageFill.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/SpawnManager.h"

namespace game {

void CarriageFill::SetFillAmount(float value) {
    fillAmount = std::clamp(value, 0.0f, 1.0f);
}

float CarriageFill::TargetValue() const {
    return fillRange.Minimum + (fillRange.Maximum - fillRange.Minimum) * fillAmount;
}

void CarriageFill::Start() {
    current = fillRange.Minimum;
    Show(current);
    if (flash) flash->tint.a = 0;
}

void CarriageFill::Update() {
    float target = TargetValue();
    float step = Smoothness * engine::Time::DeltaTime();
    current =
        current < target ? std::min(target, current + step) : std::max(target, current - step);
    Show(current);
}

void CarriageFill::Show(float value) {
    if (sprite) sprite->size.x = fullLength * std::clamp(value, 0.0f, 1.0f);
}

void CarriageFill::Flash(float alpha) {
    if (!flash) return;
    engine::ObjectRef<engine::SpriteRenderer> target(flash);
    auto set = [target](float a) {
        if (target) target->tint.a = a;
    };
    engine::Tweens::KillAll(*flash);
    engine::Tween sequence = engine::Tweens::Sequence(*flash);
    sequence.Append(engine::Tweens::To<float>(*flash, flash->tint.a, alpha, flashInTime, set));
    sequence.Append(engine::Tweens::To<float>(*flash, alpha, 0.0f, flashInTime, set));
}

void CarriageFill::FillCompleted() {
    SetEnabled(false);
    current = 1;
    Show(1);
    Flash(1);
    if (fillCompleteTemplate)
        SpawnManager::SpawnAndDespawnAfter(*fillCompleteTemplate, &Object(), kFillCompleteSeconds);
}

}  // namespace game
