#include "game/ui/LeftTimerPulseEffect.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/core/DeferredFunctions.h"
#include "game/level/TimedModeLevelTimer.h"

namespace game {

void LeftTimerPulseEffect::Start() {
    TimedModeLevelTimer* timer = TimedModeLevelTimer::Instance();
    if (!timer) return;
    timer->OnHalfTimeRemaining.Subscribe(*this, [this] { Pulse(); });
    timer->On5SecondRemaining.Subscribe(*this, [this] { PulseEverySecond(kLastPulses); });
}

void LeftTimerPulseEffect::Pulse() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(kPulseTrigger);
}

// All planned at once in game time, so they keep to the timer's seconds (a chain of
// waits would slip a frame a link) and wait while the game is paused, as it does.
void LeftTimerPulseEffect::PulseEverySecond(int count) {
    Pulse();
    engine::ObjectRef<LeftTimerPulseEffect> self = *this;
    for (int i = 1; i < count; ++i)
        DeferredFunctions::WaitFor(static_cast<float>(i), [self] {
            if (self) self->Pulse();
        });
}

}  // namespace game
