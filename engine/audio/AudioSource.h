#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

// Plays sound from its scene object: its own clip (once or looped) and one-shots of any
// clip over it. Disabling or destroying it silences everything it plays.
class AudioSource : public Component {
public:
    const AudioClip* Clip = nullptr;

    bool Loop() const { return loop; }
    // Takes effect at once on the clip that plays.
    void SetLoop(bool value);
    float Volume() const { return volume; }
    // Clamped to 0..1; applies to what plays now, one-shots too.
    void SetVolume(float value);

    // The clip from its start (again, when it plays).
    void Play();
    // Once per frame and clip: a second start in the same frame is dropped.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    // Its own clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Its own clip sounds (not paused, not ended).
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    int mainVoice = -1;
    bool loop = false;
    float volume = 1;
    bool OwnsMainVoice() const;
    bool Sounding() const;
};

}  // namespace engine
