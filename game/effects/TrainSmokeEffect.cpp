/*
 * Switches a train's two smoke systems in answer to its events. Start subscribes the handlers:
 * Toggled and LoopedBack steer the white smoke, and Dead changes it for black. While the black
 * smoke plays, neither Toggled nor Update starts the white again.
 */
#include "game/effects/TrainSmokeEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/WaitForClass.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/VehicleMovement.h"

namespace game {

void TrainSmokeEffect::Start() {
    Train* found = Object().GetComponentInParent<Train>();
    train = found;
    // Past this check both pointers are set; without them no handler is subscribed and restartIn
    // stays negative, so the other methods need no check of their own.
    if (!found || !WhiteSmoke || !BlackSmoke) return;
    auto& wait = Object().AddComponent<WaitForClass>();
    engine::ObjectRef<engine::ParticleSystem> white(WhiteSmoke);
    wait.Wait.emplace(kTimeForTrainToStop, [white] {
        if (white) white->Stop();
    });
    waitAndStopSmoke = &wait;
    BlackSmoke->Stop();
    if (!found->IsMoving()) WhiteSmoke->Stop();
    found->OnToggleMovement().Subscribe(*this, [this] { Toggled(); });
    found->OnVehicleDead().Subscribe(*this, [this] { Dead(); });
    if (VehicleMovement* movement = found->Movement())
        movement->OnNormalPathCompleted.Subscribe(*this, [this] { LoopedBack(); });
}

void TrainSmokeEffect::Toggled() {
    WaitForClass* wait = waitAndStopSmoke.Get();
    if (!train || !wait) return;
    if (!train->IsMoving() || BlackSmoke->IsPlaying()) {
        wait->Restart();
        wait->Begin();
    } else {
        wait->Reset();
        WhiteSmoke->Play();
    }
}

void TrainSmokeEffect::Dead() {
    // Drops a restart still pending from a loop-back.
    restartIn = -1;
    WhiteSmoke->Stop();
    BlackSmoke->Play();
}

// A puff stops and starts again as the train loops back to its track's start.
void TrainSmokeEffect::LoopedBack() {
    WhiteSmoke->Stop();
    restartIn = kLoopBackPause;
}

// Counted here rather than waited for: a loop-back every few seconds allocates nothing.
void TrainSmokeEffect::Update() {
    // Negative means no restart is pending. With frames of 0.04 s the 0.1 s pause runs 0.06, 0.02,
    // -0.02, so the smoke returns on the third.
    if (restartIn < 0) return;
    restartIn -= engine::Time::DeltaTime();
    if (restartIn > 0) return;
    restartIn = -1;
    if (!BlackSmoke->IsPlaying()) WhiteSmoke->Play();
}

}  // namespace game
