#pragma once

#include "engine/scene/Event.h"
#include "game/audio/PlaySoundBase.h"

namespace game {

// Plays once, `Delay` seconds after its first frame, or after the level transition
// that is running has ended.
class TrainHornSound : public PlaySoundBase {
public:
    float Delay = 0;
    bool PlayAfterLevelTransition = false;

    void Start() override;

private:
    void DelayedPlay();
    engine::SubscriptionId transitionEnded = 0;
};

}  // namespace game
