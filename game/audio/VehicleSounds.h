#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class AudioClip;
}

namespace game {

class Vehicle;

// A vehicle's start, stop, crash and warning sounds. Start, stop and warnings sound
// only inside the field (between its start and end points) and go quiet when the
// level is over; a warning at most once a second; one crash sound per crash.
class VehicleSounds : public engine::Component {
public:
    static constexpr float kCautionTimerDuration = 1;

    const engine::AudioClip* Stop = nullptr;
    const engine::AudioClip* Go = nullptr;
    std::vector<const engine::AudioClip*> Crash;
    std::vector<const engine::AudioClip*> Caution;
    const engine::AudioClip* PulseSound = nullptr;
    float Volume = 1;

    bool WithinEndPointLimit() const { return withinEndPointLimit; }
    static void ResetShared() { lastCrashFrame = -1; }

    void Start() override;
    // A route pulse left the vehicle (the pulse drawer's event, wired by the template:
    // the effects are not this folder's to include).
    void Pulse();

private:
    void AddEvents();
    void MovementSound();
    void CrashSound();
    const engine::AudioClip* Pick(const std::vector<const engine::AudioClip*>& clips);
    void Warning();

    engine::ObjectRef<Vehicle> vehicle;
    bool canPlayCaution = true;
    bool withinEndPointLimit = false;
    // Its own draws: a sound never moves the game's shared generator, so replays hold.
    std::minstd_rand picks;
    // Both vehicles of a crash die at once: one bang, not two.
    static inline int64_t lastCrashFrame = -1;
};

}  // namespace game
