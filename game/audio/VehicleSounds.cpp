/*
 * Plays a vehicle's sounds in answer to its movement, death, detection and end point events. Start
 * seeds the clip picker and puts off the subscriptions, which AddEvents then makes for whichever
 * parts the object has. The start and end point events switch `withinEndPointLimit`, which gates
 * movement sounds and warnings but not crashes or pulses.
 */
#include "game/audio/VehicleSounds.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/core/LevelState.h"
#include "game/core/WaitForClassExtension.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleDetection.h"
#include "game/vehicles/VehicleReachedEndPoint.h"
#include "game/vehicles/VehicleReachedStartPoint.h"

namespace game {

namespace {
constexpr const char* kCautionTimer = "caution";
}

void VehicleSounds::Start() {
    // Seeded from the object's id, so vehicles with different ids can draw different clips.
    picks.seed(static_cast<unsigned>(Object().InstanceId()));
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) { Volume = 0; });
    // The vehicle's other parts are made on their own first frames.
    WaitForClassExtension::WaitFor(Object(), "sounds", 0.1f, [this] { AddEvents(); });
}

void VehicleSounds::AddEvents() {
    engine::SceneObject& o = Object();
    vehicle = o.GetComponent<Vehicle>();
    if (Vehicle* v = vehicle.Get()) {
        v->OnToggleMovement().Subscribe(*this, [this] { MovementSound(); });
        v->OnVehicleDead().Subscribe(*this, [this] { CrashSound(); });
    }
    if (auto* detection = o.GetComponent<VehicleDetection>())
        detection->OnVehicleDetected.Subscribe(*this, [this](VehicleDetection*) { Warning(); });
    auto* start = o.GetComponent<VehicleReachedStartPoint>();
    auto* end = o.GetComponent<VehicleReachedEndPoint>();
    // Without both points the flag stays false, and the vehicle makes no movement or warning
    // sounds.
    if (start && end) {
        start->OnReachedStartPoint.Subscribe(*this, [this] { withinEndPointLimit = true; });
        end->OnReachedEndPoint.Subscribe(*this, [this] { withinEndPointLimit = false; });
    }
}

void VehicleSounds::MovementSound() {
    Vehicle* v = vehicle.Get();
    if (!withinEndPointLimit || !v) return;
    // The event carries no direction, so the vehicle's state after the toggle picks the clip.
    SoundManager::PlaySound(v->IsMoving() ? Go : Stop, Volume);
}

const engine::AudioClip* VehicleSounds::Pick(const std::vector<const engine::AudioClip*>& clips) {
    // The list must not be empty, or this divides by zero; both callers test that first. With 3
    // clips, a draw of 7 gives index 1.
    return clips[picks() % clips.size()];
}

void VehicleSounds::CrashSound() {
    // The frame is shared by all vehicles, so a second death in the same frame is silent, even in
    // an unrelated crash.
    if (Crash.empty() || lastCrashFrame == engine::Time::FrameCount()) return;
    lastCrashFrame = engine::Time::FrameCount();
    SoundManager::PlaySound(Pick(Crash));
}

void VehicleSounds::Pulse() {
    if (PulseSound) SoundManager::PlaySound(PulseSound, Volume);
}

void VehicleSounds::Warning() {
    if (Caution.empty() || !canPlayCaution || !withinEndPointLimit) return;
    SoundManager::PlaySound(Pick(Caution), Volume);
    // Closed only after a warning has really played; one refused above does not start the wait.
    canPlayCaution = false;
    WaitForClassExtension::WaitFor(Object(), kCautionTimer, kCautionTimerDuration,
                                   [this] { canPlayCaution = true; });
}

}  // namespace game
