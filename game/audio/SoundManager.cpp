/*
 * Static front of the sound system: it keeps the two switches, the temporary mute and the id of
 * the background music, while SoundRegistry holds the entries that play. A volume change is
 * stored, pushed to the playing entries and then announced to listeners. Music fades run as
 * deferred steps that find their entry by id, so they end quietly once it is gone.
 */
#include "game/audio/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/time/Time.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundRegistry.h"
#include "game/audio/TrainMovingSound.h"
#include "game/audio/VehicleSounds.h"
#include "game/core/DeferredFunctions.h"

namespace game {

int SoundManager::PlaySound(const engine::AudioClip* clip, float volume) {
    return SoundRegistry::Instance().PlaySound(clip, volume);
}

int SoundManager::PlayLoopingSound(engine::SceneObject* object, const engine::AudioClip* clip,
                                   float volume) {
    return SoundRegistry::Instance().PlaySound(object, clip, volume, true);
}

void SoundManager::StopSound(int id) {
    // Nothing plays without the registry; a train torn down last must not make one.
    if (SoundRegistry::Exists()) SoundRegistry::Instance().StopSound(id);
}

void SoundManager::PlayBackgroundMusic(const engine::AudioClip* clip, float volume) {
    // Looped and persistent, so the music can run on through a scene change.
    backgroundMusicId = SoundRegistry::Instance().PlayMusic(clip, volume, true, true);
}

void SoundManager::FadeInBackgroundMusic(float fadeInOutDuration, const engine::AudioClip* clip,
                                         float volume) {
    if (backgroundMusicId == -1) {
        PlayBackgroundMusic(clip, volume);
        return;
    }
    // The order matters: FadeMusic acts on backgroundMusicId, so the old track must get its
    // fade-out before the id moves to the new one, which enters at 0.
    FadeMusic(0, fadeInOutDuration, true);
    backgroundMusicId = SoundRegistry::Instance().PlayMusic(clip, 0, true, true);
    FadeMusic(volume, fadeInOutDuration, false);
}

bool SoundManager::FadeMusic(float toVolume, float duration, bool destroy) {
    int id = backgroundMusicId;
    GameSounds* entry = SoundRegistry::Instance().GetGameSound(id, GameSoundType::Music);
    if (!entry) return false;
    toVolume = std::clamp(toVolume, 0.0f, 1.0f);
    // Back to a clip still fading out: its fade-in takes over, the fade-out never stops it.
    int fade = ++entry->Fades;
    // The entry is looked up at every step because a pointer into the registry's list goes stale
    // when entries are added or dropped. A changed Fades count means a newer fade has taken over:
    // one begun as 1 ends when the count becomes 2.
    auto current = [id, fade]() -> GameSounds* {
        GameSounds* sound = SoundRegistry::Instance().GetGameSound(id, GameSoundType::Music);
        return sound && sound->Fades == fade ? sound : nullptr;  // none: dropped or replaced
    };
    auto land = [current, toVolume, destroy] {
        GameSounds* sound = current();
        if (!sound) return;
        sound->SetVolume(toVolume);
        if (destroy) sound->Stop();
    };
    if (!(duration > 0)) {  // no duration (or none at all): at once, never a division by 0
        land();
        return true;
    }
    // Each step moves from where the volume is, so it falls fast at first and lands on
    // the target at `duration`.
    DeferredFunctions::WaitWhile(
        [current, toVolume, duration, t = 0.0f]() mutable {
            GameSounds* sound = current();
            if (!sound) return false;
            t = std::min(1.0f, t + engine::Time::DeltaTime() / duration);
            // From 1 to 0 in four equal steps, t is 0.25, 0.5, 0.75 and 1, and the volume goes
            // 0.75, 0.375, about 0.09 and 0.
            sound->SetVolume(std::lerp(sound->Volume(), toVolume, t));
            return t < 1;
        },
        land);
    return true;
}

bool SoundManager::GetCurrentBackgroundMusic(const engine::AudioClip*& clip) {
    clip = nullptr;
    // True with a null clip means no id was ever set. MusicPlayer::Play takes false, an id whose
    // entry is lost, as the sign to start without a fade.
    if (backgroundMusicId == -1) return true;
    GameSounds* sound =
        SoundRegistry::Instance().GetGameSound(backgroundMusicId, GameSoundType::Music);
    if (!sound) return false;
    clip = sound->Clip;
    return true;
}

void SoundManager::StopMusic() {
    if (SoundRegistry::Exists()) SoundRegistry::Instance().StopMusic(backgroundMusicId);
}

float SoundManager::GlobalVolume() {
    return engine::Audio::MasterVolume();
}

void SoundManager::SetGlobalMusicVolume(float volume) {
    // The value is stored first because ApplyVolumes and the listeners read it back; SettingsSave
    // writes it from the event.
    globalMusicVolume = std::clamp(volume, 0.0f, 1.0f);
    SoundRegistry::ApplyVolumes(GameSoundType::Music);
    onMusicVolumeChanged.Raise();
}

void SoundManager::SetGlobalSoundVolume(float volume) {
    globalSoundVolume = std::clamp(volume, 0.0f, 1.0f);
    SoundRegistry::ApplyVolumes(GameSoundType::Sound);
    onSoundVolumeChanged.Raise();
}

// Raises no event, so SettingsSave does not run and the mute never reaches the save.
void SoundManager::SetTemporarilyMuted(bool muted) {
    temporarilyMuted = muted;
    SoundRegistry::ApplyVolumes(GameSoundType::Music);
    SoundRegistry::ApplyVolumes(GameSoundType::Sound);
}

void SoundManager::SetGlobalVolume(float volume) {
    engine::Audio::SetMasterVolume(volume);
    onGlobalVolumeChanged.Raise();
}

void SoundManager::Reset() {
    // Set directly, not through the setters, so no listener runs and the saved switches are not
    // overwritten with these defaults.
    globalMusicVolume = globalSoundVolume = 1;
    backgroundMusicId = -1;
    temporarilyMuted = false;
    onMusicVolumeChanged.Clear();
    onSoundVolumeChanged.Clear();
    onGlobalVolumeChanged.Clear();
    SoundRegistry::Reset();
    MusicPlayer::SetPlaying(false);
    TrainMovingSound::ResetShared();
    VehicleSounds::ResetShared();
}

}  // namespace game
