/*
 * Moves the camera owner's Drift and Zoom while a vehicle is dragged, and tweens both back when
 * the finger lifts. The drag event records where the finger began, Update compares that with the
 * present finger position, and the tap's end starts the return. A crash clears the active flag,
 * which stops all three and leaves the camera to the crash.
 */
#include "game/effects/DragEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "game/effects/CameraEffects.h"
#include "game/effects/ReducedMotion.h"
#include "game/level/LevelManager.h"
#include "game/routes/InputManager.h"

namespace game {

namespace {
// At most `step` from `from` toward `to`.
float Toward(float from, float to, float step) {
    // The min and max stop it at the target, so a large step cannot overshoot and swing back.
    return from < to ? std::min(to, from + step) : std::max(to, from - step);
}
}  // namespace

void DragEffect::Start(CameraEffects& owner) {
    effects = &owner;
    InputManager* input = InputManager::Instance();
    input->OnAnyVehicleDrag.Subscribe(owner, [this](engine::Vec2 p, Vehicle*) { DragStarted(p); });
    input->OnTapUp.Subscribe(owner, [this](engine::Vec2) { DragEnded(); });
    LevelManager::Instance()->OnAnyVehicleCrashed.Subscribe(owner,
                                                            [this](Vehicle*) { active = false; });
    active = true;
}

void DragEffect::DragStarted(engine::Vec2 screen) {
    // Further drag events during the same drag are ignored, which keeps the first position as the
    // origin.
    if (!active || isDragging) return;
    tapPosition = screen;
    isDragging = true;
}

// From the finger back to where the drag began, in screen widths, so it is the same
// at any resolution.
void DragEffect::Update(float deltaTime) {
    InputManager* input = InputManager::Instance();
    float width = engine::RenderSystem::ViewSize().x;
    if (!active || !isDragging || !input || width <= 0) return;
    // Both axes are divided by the width, so a diagonal keeps its proportions. A finger 200 pixels
    // down in a view 1000 wide gives d.y = -0.2, and so a drift target of 0.2.
    engine::Vec2 d = (tapPosition - input->InputPosition()) / width;
    float step = (1 - MovementSmoothness) * deltaTime;
    // Screen y runs down: a finger moved down pulls the view up.
    engine::Vec2 drift = effects->Drift;
    // Only vertical movement steers the drift; x is eased back to 0.
    effects->Drift = {Toward(drift.x, 0, step), Toward(drift.y, -d.y * DistanceMultiplier, step)};
    if (ReducedMotion::Enabled()) return;
    // The distance counts up to one screen width at a multiplier of 1. With a factor of 0.1, half
    // a width aims at 1.05 and anything beyond a full width at 1.1.
    float target = 1 + ZoomOutFactor * std::min(1.0f, d.Length() * ZoomMultiplier);
    effects->Zoom = Toward(effects->Zoom, target, (1 - ZoomSmoothness) * deltaTime);
}

void DragEffect::DragEnded() {
    // After a crash no return is started, as its tweens would pull Zoom and Drift away from the
    // close-up.
    if (!active || !isDragging) return;
    isDragging = false;
    CameraEffects* owner = effects;
    engine::Tweens::To<engine::Vec2>(
        *owner, [owner] { return owner->Drift; }, engine::Vec2{}, ResetDuration,
        [owner](engine::Vec2 v) { owner->Drift = v; });
    // Reduced motion leaves the zoom alone during a drag, so there is none to undo here.
    if (!ReducedMotion::Enabled())
        engine::Tweens::To<float>(
            *owner, [owner] { return owner->Zoom; }, 1.0f, ResetDuration,
            [owner](float v) { owner->Zoom = v; });
}

}  // namespace game
