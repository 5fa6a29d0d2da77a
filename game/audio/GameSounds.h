#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/GameSoundType.h"

namespace engine {
class AudioClip;
}

namespace game {

// One sound of the registry: a clip on an audio source of one scene object, with its
// own volume, which the channel's volume scales.
class GameSounds {
public:
    GameSoundType Type;
    const engine::AudioClip* Clip;
    // A music entry that survives a scene change while it plays.
    bool Persist = false;
    // Counts the fades asked of it: a later fade replaces the one running.
    int Fades = 0;

    GameSounds(const engine::AudioClip& clip, GameSoundType type, float volume = 1,
               bool toLoop = false, bool toPersist = false);

    engine::AudioSource* AudioSource() const { return audioSource.Get(); }
    engine::SceneObject* AttachedTo() const { return attachedTo.Get(); }
    // Adds its own audio source to the object, silent until played.
    void SetAudioSource(engine::SceneObject& object);
    void DestroyAudioSource();
    // Source volume = own volume x the channel's.
    void UpdateVolume();

    bool Loop() const { return loop; }
    void SetLoop(bool value);
    float Volume() const { return volume; }
    void SetVolume(float value);

    void Play();
    // Over whatever plays; one-shots of one entry overlap.
    void PlayOneShot();
    void Stop();
    void Pause();
    void Resume();
    void Restart();
    bool Compare(const GameSounds& other) const { return Clip == other.Clip; }

private:
    engine::ObjectRef<engine::AudioSource> audioSource;
    engine::ObjectRef<engine::SceneObject> attachedTo;
    bool loop = false;
    float volume = 1;
};

}  // namespace game
