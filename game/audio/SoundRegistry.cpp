/*
 * Keeps one list of music entries and one of effects. The play calls pass through Register, which
 * reuses or adds the entry for a carrier object and clip, and then start it by id. Sounds without
 * an object of their own are carried by the registry's object. Switches, mute and fades meet in
 * ChannelVolume, and ApplyVolumes makes the entries take up a change. The fade factors are static,
 * so they hold even while no registry exists.
 */
#include "game/audio/SoundRegistry.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/audio/TrainMovingSound.h"

namespace game {

namespace {

constexpr const char* kClipNull = "Sound Manager: Audio Clip null";

// Shared by the by-id calls: runs `f` on the entry if there is one and tells whether it did, so an
// unknown id changes nothing.
template <class F>
bool WithEntry(GameSounds* sound, F f) {
    if (!sound) return false;
    f(*sound);
    return true;
}

}  // namespace

void SoundRegistry::Awake() {
    // Reserved up front so that the usual number of entries never makes a list reallocate while
    // playing.
    music.reserve(kCapacity);
    sounds.reserve(kCapacity);
    // The switches stay where the settings put them: creating the registry raises nothing.
    engine::SceneManager::OnActiveSceneChanged().Subscribe(
        *this, [this](engine::Scene&) { SceneChanged(); });
}

float SoundRegistry::ChannelVolume(GameSoundType type) {
    // The mute wins over switch and fade. Otherwise they multiply: switch 1 and fade 0.25 give
    // 0.25, so an entry at 0.8 plays at 0.2.
    if (SoundManager::TemporarilyMuted()) return 0;
    return type == GameSoundType::Music ? SoundManager::GlobalMusicVolume() * musicFade
                                        : SoundManager::GlobalSoundVolume() * soundFade;
}

float SoundRegistry::FadeFactor(GameSoundType type) {
    return type == GameSoundType::Music ? musicFade : soundFade;
}

void SoundRegistry::SetFadeFactor(GameSoundType type, float factor) {
    (type == GameSoundType::Music ? musicFade : soundFade) = std::clamp(factor, 0.0f, 1.0f);
    ApplyVolumes(type);
}

void SoundRegistry::ApplyVolumes(GameSoundType type) {
    // Never creates the registry: without it nothing plays.
    if (!Exists()) return;
    for (Entry& e : Instance().Of(type)) e.Sound.UpdateVolume();
}

void SoundRegistry::Reset() {
    // Only the fade factors are reset; the entries stay, and their volumes are not applied again
    // here.
    musicFade = soundFade = 1;
}

// Returns the id of the entry for this carrier and clip. A match keeps its id and takes the new
// volume and loop flag, so playing one effect twice on the registry's object gives the same id
// both times.
int SoundRegistry::Register(GameSounds sound, engine::SceneObject& carrier) {
    std::vector<Entry>& entries = Of(sound.Type);
    // Entries no longer attached to an object go first, which keeps the list from growing with
    // every object that came and went.
    DropDead(entries);
    for (Entry& e : entries)
        if (e.Sound.AttachedTo() == &carrier && e.Sound.Compare(sound)) {
            e.Sound.SetVolume(sound.Volume());
            e.Sound.SetLoop(sound.Loop());
            return e.Id;
        }
    // A counter, not a hash of the pair: two pairs never share an id.
    entries.push_back({++lastId, sound});
    // Attached only once it is in the list, so the stored copy holds the source and not the
    // parameter.
    entries.back().Sound.SetAudioSource(carrier);
    return entries.back().Id;
}

void SoundRegistry::DropDead(std::vector<Entry>& entries) {
    std::erase_if(entries, [](const Entry& e) { return !e.Sound.AttachedTo(); });
}

int SoundRegistry::PlayMusic(const engine::AudioClip* clip, float volume, bool loop, bool persist) {
    if (!clip) {
        engine::Log::Error(kClipNull);
        return -1;
    }
    int id = Register(GameSounds(*clip, GameSoundType::Music, volume, loop, persist), Object());
    // Never null here, as Register has just returned this id from the same list.
    GetGameSound(id, GameSoundType::Music)->Play();
    return id;
}

int SoundRegistry::PlaySound(const engine::AudioClip* clip, float volume) {
    if (!clip) {
        engine::Log::Error(kClipNull);
        return -1;
    }
    int id = Register(GameSounds(*clip, GameSoundType::Sound, volume), Object());
    GetGameSound(id, GameSoundType::Sound)->PlayOneShot();
    return id;
}

int SoundRegistry::PlaySound(engine::SceneObject* object, const engine::AudioClip* clip,
                             float volume, bool loop) {
    if (!object) {
        engine::Log::Error("Sound Manager: the scene object passed is null");
        return -1;
    }
    if (!clip) {
        engine::Log::Error(kClipNull);
        return -1;
    }
    int id = Register(GameSounds(*clip, GameSoundType::Sound, volume, loop), *object);
    // Started on the object's own entry, so the same clip on two objects has two ids and each can
    // be stopped alone.
    GetGameSound(id, GameSoundType::Sound)->Play();
    return id;
}

// A linear search. The pointer holds only until the list gains or loses an entry, so keep the id
// and ask again. Ids count up from 1, so -1 never matches.
GameSounds* SoundRegistry::GetGameSound(int id, GameSoundType type) {
    for (Entry& e : Of(type))
        if (e.Id == id) return &e.Sound;
    return nullptr;
}

bool SoundRegistry::PauseMusic(int id) {
    return WithEntry(GetGameSound(id, GameSoundType::Music), [](GameSounds& s) { s.Pause(); });
}
bool SoundRegistry::ResumeMusic(int id) {
    return WithEntry(GetGameSound(id, GameSoundType::Music), [](GameSounds& s) { s.Resume(); });
}
bool SoundRegistry::RestartMusic(int id) {
    return WithEntry(GetGameSound(id, GameSoundType::Music), [](GameSounds& s) { s.Restart(); });
}
bool SoundRegistry::StopMusic(int id) {
    return WithEntry(GetGameSound(id, GameSoundType::Music), [](GameSounds& s) { s.Stop(); });
}
bool SoundRegistry::PauseSound(int id) {
    return WithEntry(GetGameSound(id, GameSoundType::Sound), [](GameSounds& s) { s.Pause(); });
}
bool SoundRegistry::ResumeSound(int id) {
    return WithEntry(GetGameSound(id, GameSoundType::Sound), [](GameSounds& s) { s.Resume(); });
}
bool SoundRegistry::StopSound(int id) {
    return WithEntry(GetGameSound(id, GameSoundType::Sound), [](GameSounds& s) { s.Stop(); });
}

void SoundRegistry::PauseAllMusic() {
    for (Entry& e : music) e.Sound.Pause();
}
void SoundRegistry::ResumeAllMusic() {
    for (Entry& e : music) e.Sound.Resume();
}
void SoundRegistry::StopAllMusics() {
    for (Entry& e : music) e.Sound.Stop();
}
void SoundRegistry::PauseAllSounds() {
    for (Entry& e : sounds) e.Sound.Pause();
}
void SoundRegistry::ResumeAllSounds() {
    for (Entry& e : sounds) e.Sound.Resume();
}
void SoundRegistry::StopAllSounds() {
    for (Entry& e : sounds) e.Sound.Stop();
}

bool SoundRegistry::SetVolume(float volume, int id, GameSoundType type) {
    return WithEntry(GetGameSound(id, type), [volume](GameSounds& s) { s.SetVolume(volume); });
}

// Asks only whether the source is playing, so a sound that has stopped or run out also counts as
// paused.
bool SoundRegistry::IsPaused(int id, GameSoundType type) {
    GameSounds* sound = GetGameSound(id, type);
    engine::AudioSource* source = sound ? sound->AudioSource() : nullptr;
    return !source || !source->IsPlaying();
}

void SoundRegistry::SceneChanged() {
    std::erase_if(music, [](Entry& e) {
        engine::AudioSource* source = e.Sound.AudioSource();
        // The persist flag alone is not enough: persistent music that is not playing is dropped
        // too, and its old id then finds nothing.
        if (e.Sound.Persist && source && source->IsPlaying()) return false;
        // The carrier may be the registry's own object, which outlives the scene, so the source
        // must be destroyed explicitly before its entry goes.
        e.Sound.DestroyAudioSource();
        return true;
    });
    for (Entry& e : sounds) e.Sound.DestroyAudioSource();
    sounds.clear();
    TrainMovingSound::ResetShared();
}

}  // namespace game
