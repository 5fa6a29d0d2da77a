#pragma once

#include <vector>

#include "game/audio/GameSounds.h"
#include "game/core/AutoInstantiate.h"

namespace engine {
class AudioClip;
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

// Owns every playing sound, one entry per scene object and clip, on the persistent
// host. A scene change drops the entries of the scene left behind; only playing
// persistent music carries on.
class SoundRegistry : public AutoInstantiate<SoundRegistry> {
public:
    // Entries per type kept without allocating; more still work.
    static constexpr size_t kCapacity = 64;

    // Each returns the entry id, or -1 (logged) without a clip or object.
    int PlayMusic(const engine::AudioClip* clip, float volume = 1, bool loop = false,
                  bool persist = false);
    int PlaySound(const engine::AudioClip* clip, float volume = 1);
    int PlaySound(engine::SceneObject* object, const engine::AudioClip* clip, float volume = 1,
                  bool loop = false);

    // None for an id without an entry; the by-id calls then answer false.
    GameSounds* GetGameSound(int id, GameSoundType type);
    bool PauseMusic(int id);
    bool ResumeMusic(int id);
    bool RestartMusic(int id);
    bool StopMusic(int id);
    bool PauseSound(int id);
    bool ResumeSound(int id);
    bool StopSound(int id);
    void PauseAllMusic();
    void ResumeAllMusic();
    void StopAllMusics();
    void PauseAllSounds();
    void ResumeAllSounds();
    void StopAllSounds();
    bool SetVolume(float volume, int id, GameSoundType type);
    // True for an id without an entry, as nothing plays.
    bool IsPaused(int id, GameSoundType type);

    // The channel's switch (SoundManager) times its passing fade; entries play at
    // their own volume times this.
    static float ChannelVolume(GameSoundType type);
    // A fade that is never saved: the level's end dips the effects with it.
    static float FadeFactor(GameSoundType type);
    static void SetFadeFactor(GameSoundType type, float factor);
    // Gives every entry of the type its volume again.
    static void ApplyVolumes(GameSoundType type);

    void Awake() override;
    static void Reset();

private:
    struct Entry {
        int Id;
        GameSounds Sound;
    };

    int Register(GameSounds sound, engine::SceneObject& carrier);
    std::vector<Entry>& Of(GameSoundType type) {
        return type == GameSoundType::Music ? music : sounds;
    }
    void SceneChanged();
    void DropDead(std::vector<Entry>& entries);

    std::vector<Entry> music;
    std::vector<Entry> sounds;
    int lastId = 0;
    static inline float musicFade = 1;
    static inline float soundFade = 1;
};

}  // namespace game
