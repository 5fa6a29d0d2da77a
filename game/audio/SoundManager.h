#pragma once

#include "engine/scene/Event.h"

namespace engine {
class AudioClip;
class SceneObject;
}  // namespace engine

namespace game {

// The game's sound interface: effects, looping sounds on scene objects, the background
// music with its cross-fades, and the global music and sound volumes (0..1; the menus
// use them as on/off switches), which tell who cares when they change.
class SoundManager {
public:
    // Entry ids, -1 when nothing plays (a missing clip or object, logged).
    static int PlaySound(const engine::AudioClip* clip, float volume = 1);
    static int PlayLoopingSound(engine::SceneObject* object, const engine::AudioClip* clip,
                                float volume = 1);
    static void StopSound(int id);
    static void PlayBackgroundMusic(const engine::AudioClip* clip, float volume = 1);
    // The current music fades out and is stopped while `clip` fades in, both over
    // `fadeInOutDuration` seconds of game time.
    static void FadeInBackgroundMusic(float fadeInOutDuration, const engine::AudioClip* clip,
                                      float volume = 1);
    // False when there is no background music entry to fade.
    static bool FadeMusic(float toVolume, float duration, bool destroy = false);
    // None without background music; false when its entry is gone.
    static bool GetCurrentBackgroundMusic(const engine::AudioClip*& clip);
    static void StopMusic();

    static float GlobalMusicVolume() { return globalMusicVolume; }
    static float GlobalSoundVolume() { return globalSoundVolume; }
    static float GlobalVolume();
    // The setters raise their event on every call, also when nothing changes.
    static void SetGlobalMusicVolume(float volume);
    static void SetGlobalSoundVolume(float volume);
    static void SetGlobalVolume(float volume);
    static void ToggleMusicVolume() { SetGlobalMusicVolume(globalMusicVolume == 1 ? 0 : 1); }
    static void ToggleSoundVolume() { SetGlobalSoundVolume(globalSoundVolume == 1 ? 0 : 1); }
    static bool IsMute() { return globalMusicVolume == 0 || globalSoundVolume == 0; }
    // A hush that is never saved (a hint over the level): the switches stay as they are.
    static bool TemporarilyMuted() { return temporarilyMuted; }
    // Silences music and sound without touching the kept switches.
    static void SetTemporarilyMuted(bool muted);

    static engine::Event<>& OnMusicVolumeChanged() { return onMusicVolumeChanged; }
    static engine::Event<>& OnSoundVolumeChanged() { return onSoundVolumeChanged; }
    static engine::Event<>& OnGlobalVolumeChanged() { return onGlobalVolumeChanged; }
    // Every static of the game's sound, the components' shared ones too.
    static void Reset();

private:
    static inline float globalMusicVolume = 1;
    static inline float globalSoundVolume = 1;
    static inline int backgroundMusicId = -1;
    static inline bool temporarilyMuted = false;
    static inline engine::Event<> onMusicVolumeChanged;
    static inline engine::Event<> onSoundVolumeChanged;
    static inline engine::Event<> onGlobalVolumeChanged;
};

}  // namespace game
