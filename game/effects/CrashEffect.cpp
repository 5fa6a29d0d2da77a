/*
 * Turns a vehicle crash into a camera close-up, a fading shake and a spell of slow motion. The
 * crash event starts all three: tweens move the camera owner's Zoom and Drift, while Update, fed
 * with real seconds, writes its Shake and the global time scale. The slow motion goes from Hold to
 * Fade to None, and Stop ends it early.
 */
#include "game/effects/CrashEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random/LookRandom.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/GamePauseManager.h"
#include "game/effects/CameraEffects.h"
#include "game/effects/ReducedMotion.h"
#include "game/level/LevelManager.h"
#include "game/vehicles/Vehicle.h"

namespace game {

// The handler captures this object, so it must stay in place for as long as the owner's
// subscription lives.
void CrashEffect::Start(CameraEffects& owner) {
    effects = &owner;
    LevelManager::Instance()->OnAnyVehicleCrashed.Subscribe(owner,
                                                            [this](Vehicle* v) { Crash(v); });
    active = true;
}

// A limit smaller than the zoomed view keeps the camera at the centre.
engine::Vec2 CrashEffect::Target(engine::Vec2 at, float zoomedSize, float aspect) const {
    // With a limit of 10 by 6, a zoomed size of 4 and an aspect of 1.5, x may reach 4 and y 2, so
    // a crash at (5, -3) is framed at (4, -2).
    float x = std::max(0.0f, Limit.x - zoomedSize * aspect);
    float y = std::max(0.0f, Limit.y - zoomedSize);
    return {std::clamp(at.x, -x, x), std::clamp(at.y, -y, y)};
}

void CrashEffect::Crash(Vehicle* vehicle) {
    if (!active || !vehicle || ReducedMotion::Enabled()) return;
    CameraEffects* owner = effects;
    // Tweens already running on the owner, such as the reset after a drag, would go on writing
    // Zoom and Drift against the close-up.
    engine::Tweens::KillAll(*owner);
    // The close-up runs in real time, at its own pace through the slow motion.
    shakeTime = 0;
    // Relative to the present zoom: from 1 with a factor of 0.2 the camera closes in to 0.8.
    float zoom = owner->Zoom * (1 - ZoomInFactor);
    engine::Camera* camera = owner->Camera();
    float aspect = camera ? camera->aspect : 16.0f / 9.0f;
    engine::Vec2 target =
        Target(vehicle->Position() - owner->Center(), owner->BaseSize() * zoom, aspect);
    engine::Tweens::To<float>(
        *owner, [owner] { return owner->Zoom; }, zoom, ZoomInDuration,
        [owner](float v) { owner->Zoom = v; })
        .SetEase(engine::Ease::OutQuad)
        .SetClock(engine::TweenClock::Real);
    engine::Tweens::To<engine::Vec2>(
        *owner, [owner] { return owner->Drift; }, target, ZoomInDuration + 0.1f,
        [owner](engine::Vec2 v) { owner->Drift = v; })
        .SetEase(engine::Ease::OutQuad)
        .SetClock(engine::TweenClock::Real);
    // A paused game stays paused.
    if (GamePauseManager::GamePaused()) return;
    slowPhase = SlowPhase::Hold;
    slowTime = 0;
    engine::Time::SetTimeScale(SlowByFactor);
}

void CrashEffect::Update(float dt) {
    // A negative shakeTime means no shake is running; a crash sets it to 0, and the end clears the
    // offset so the camera does not rest off centre.
    if (shakeTime >= 0) {
        shakeTime += dt;
        float t = ShakeDuration > 0 ? shakeTime / ShakeDuration : 1;
        if (t >= 1) {
            shakeTime = -1;
            effects->Shake = {};
        } else {
            float strength = ShakeAmount * kShakeUnitsPerAmount * (1 - t);
            // Ten vibrations are ten half waves, so the sway passes through zero at the end, just
            // as its strength runs out.
            float wave = std::sin(t * kVibrations * std::numbers::pi_v<float>);
            effects->Shake = engine::Vec2{engine::LookRandom::Between(-1, 1), wave} * strength;
        }
    }
    // Under a pause the slow motion's clock stands still and the time scale is not touched, so the
    // phase resumes where it was.
    if (slowPhase == SlowPhase::None || GamePauseManager::GamePaused()) return;
    slowTime += dt;
    if (slowPhase == SlowPhase::Hold) {
        if (slowTime < SlowMoPauseDuration) return;
        slowPhase = SlowPhase::Fade;
        slowTime = 0;
    }
    float t = SlowMoFadeDuration > 0 ? std::min(1.0f, slowTime / SlowMoFadeDuration) : 1;
    // Runs in a straight line from SlowByFactor to 1: from 0.25, halfway through the fade gives
    // 0.625.
    engine::Time::SetTimeScale(SlowByFactor + (1 - SlowByFactor) * t);
    if (t >= 1) slowPhase = SlowPhase::None;
}

// Writes the time scale only if slow motion was under way and the game is not paused.
void CrashEffect::Stop() {
    if (slowPhase != SlowPhase::None && !GamePauseManager::GamePaused())
        engine::Time::SetTimeScale(1);
    slowPhase = SlowPhase::None;
}

}  // namespace game
