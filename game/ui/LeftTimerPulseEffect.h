#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Animator;
}

namespace game {

// The dial pulses once at half time and once a second over the last five seconds.
class LeftTimerPulseEffect : public engine::Component {
public:
    static constexpr const char* kPulseTrigger = "Pulse";
    static constexpr int kLastPulses = 5;

    engine::ObjectRef<engine::Animator> animator;

    void Start() override;

private:
    void Pulse();
    void PulseEverySecond(int count);
};

}  // namespace game
