#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace game {

// Names a scene's music. The same clip as the one playing runs on into the scene;
// another cross-fades over `FadeDuration`; with Autoplay off the music stops.
class MusicPlayer : public engine::Component {
public:
    const engine::AudioClip* Music = nullptr;
    float Volume = 1;
    float FadeDuration = 3;
    bool Autoplay = true;

    void Play();
    void Stop();
    // A player has started the music and nothing has stopped it since.
    static bool Playing() { return playing; }
    static void SetPlaying(bool value) { playing = value; }

    void Start() override;

private:
    static inline bool playing = false;
};

}  // namespace game
