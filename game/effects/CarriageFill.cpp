#include "game/effects/CarriageFill.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/SpawnManager.h"

namespace game {

void CarriageFill::SetFillAmount(float value) {
    fillAmount = std::clamp(value, 0.0f, 1.0f);
}

float CarriageFill::TargetValue() const {
    return fillRange.Minimum + (fillRange.Maximum - fillRange.Minimum) * fillAmount;
}

// The full mark is made once, hidden, and played when the carriage fills.
void CarriageFill::Start() {
    current = fillRange.Minimum;
    Show(current);
    if (flash) flash->tint.a = 0;
    if (fillCompleteTemplate) fillComplete = SpawnManager::Spawn(*fillCompleteTemplate, &Object());
}

void CarriageFill::StepFlash(float dt) {
    if (flashTime < 0 || !flash) return;
    flashTime += dt;
    float in = std::max(flashInTime, 1e-4f);
    float t = flashTime / in;
    flash->tint.a = flashAlpha * (t < 1 ? t : std::max(0.0f, 2 - t));
    if (t >= 2) flashTime = -1;
}

void CarriageFill::StepComplete(float dt) {
    if ((completeTime += dt) < kFillCompleteSeconds) return;
    completeTime = -1;
    if (auto* animator = fillComplete ? fillComplete->GetComponent<engine::Animator>() : nullptr)
        animator->Play("Hidden");
}

// Every carriage, every frame: the flash and the full mark are stepped apart, only
// while they play.
void CarriageFill::Update() {
    float dt = engine::Time::DeltaTime();
    if (flashTime >= 0) StepFlash(dt);
    if (completeTime >= 0) StepComplete(dt);
    if (filled) return;
    float target = TargetValue();
    if (current == target) return;  // the bar already shows it, as it does most frames
    float step = Smoothness * dt;
    current =
        current < target ? std::min(target, current + step) : std::max(target, current - step);
    Show(current);
}

void CarriageFill::Show(float value) {
    if (sprite) sprite->size.x = fullLength * std::clamp(value, 0.0f, 1.0f);
}

void CarriageFill::Flash(float alpha) {
    flashAlpha = alpha;
    flashTime = 0;
}

// The bar stops following the fill; the flash and the full mark play on.
void CarriageFill::FillCompleted() {
    filled = true;
    current = 1;
    Show(1);
    Flash(1);
    completeTime = 0;
    if (auto* animator = fillComplete ? fillComplete->GetComponent<engine::Animator>() : nullptr)
        animator->Play("Show");
}

}  // namespace game
