#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace game {

// The timer's half-time chime and its last five seconds, which a level ending
// earlier cuts off.
class LevelTimerSounds : public engine::Component {
public:
    const engine::AudioClip* HalfTimeSfx = nullptr;
    const engine::AudioClip* FiveSecondLeftSfx = nullptr;

    void Start() override;

private:
    int last5SoundId = -1;
};

}  // namespace game
