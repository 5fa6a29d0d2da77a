#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Train;
class WaitForClass;

// On a train's engine: white smoke while it drives (it dies away half a second after a
// stop), black smoke once it is a wreck.
class TrainSmokeEffect : public engine::Component {
public:
    static constexpr float kTimeForTrainToStop = 0.5f;
    static constexpr float kLoopBackPause = 0.1f;

    engine::ParticleSystem* WhiteSmoke = nullptr;
    engine::ParticleSystem* BlackSmoke = nullptr;

    void Start() override;
    void Update() override;

private:
    void Toggled();
    void Dead();
    void LoopedBack();

    engine::ObjectRef<Train> train;
    engine::ObjectRef<WaitForClass> waitAndStopSmoke;
    float restartIn = -1;
};

}  // namespace game
