#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace game {

// Plays `Clip` at full volume when its subclass says.
class PlaySoundBase : public engine::Component {
public:
    const engine::AudioClip* Clip = nullptr;

    virtual void Play();
};

}  // namespace game
