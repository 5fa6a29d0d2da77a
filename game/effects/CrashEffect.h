#pragma once

#include "engine/math/Vec2.h"

namespace game {

class CameraEffects;
class Vehicle;

// At a crash the camera shakes and closes in on it, and the game runs in slow motion
// for a moment. Reduced motion keeps the camera still and the game at full speed.
class CrashEffect {
public:
    static constexpr int kVibrations = 10;
    static constexpr float kShakeUnitsPerAmount = 0.04f;  // the camera cannot turn: it sways

    float ShakeAmount = 3;
    float ShakeDuration = 0.5f;
    float SlowByFactor = 0.25f;
    float SlowMoPauseDuration = 1;  // real seconds at the slow speed
    float SlowMoFadeDuration = 1;   // real seconds back to full speed
    float ZoomInDuration = 1;
    float ZoomInFactor = 0.2f;
    engine::Vec2 Limit{10, 6};  // half the area the camera may show, around its centre

    void Start(CameraEffects& effects);
    // Real seconds: the slow motion and the shake do not slow themselves.
    void Update(float unscaledDeltaTime);
    // Leaves the game at full speed (a scene change mid-crash).
    void Stop();
    bool Active() const { return active; }
    bool SlowMotion() const { return slowPhase != SlowPhase::None; }
    // Where the zoomed camera goes for a crash at `at`, with the zoomed size.
    engine::Vec2 Target(engine::Vec2 at, float zoomedSize, float aspect) const;

private:
    enum class SlowPhase { None, Hold, Fade };
    void Crash(Vehicle* vehicle);

    CameraEffects* effects = nullptr;
    bool active = false;
    SlowPhase slowPhase = SlowPhase::None;
    float slowTime = 0;
    float shakeTime = -1;
};

}  // namespace game
