#pragma once

#include "engine/scene/Event.h"

namespace game {

// The game's sound interface. For now it holds the global music and sound volumes
// (0..1; the menus use them as on/off switches) and tells who cares when they change.
class SoundManager {
public:
    static float GlobalMusicVolume() { return globalMusicVolume; }
    static float GlobalSoundVolume() { return globalSoundVolume; }
    // Both setters raise their event on every call, also when nothing changes.
    static void SetGlobalMusicVolume(float volume);
    static void SetGlobalSoundVolume(float volume);
    static void ToggleMusicVolume() { SetGlobalMusicVolume(globalMusicVolume == 1 ? 0 : 1); }
    static void ToggleSoundVolume() { SetGlobalSoundVolume(globalSoundVolume == 1 ? 0 : 1); }
    static bool IsMute() { return globalMusicVolume == 0 || globalSoundVolume == 0; }
    // A hush that is never saved (a hint over the level): the switches stay as they are.
    static bool TemporarilyMuted() { return temporarilyMuted; }
    static void SetTemporarilyMuted(bool muted) { temporarilyMuted = muted; }

    static engine::Event<>& OnMusicVolumeChanged() { return onMusicVolumeChanged; }
    static engine::Event<>& OnSoundVolumeChanged() { return onSoundVolumeChanged; }
    static void Reset();

private:
    static inline float globalMusicVolume = 1;
    static inline float globalSoundVolume = 1;
    static inline bool temporarilyMuted = false;
    static inline engine::Event<> onMusicVolumeChanged;
    static inline engine::Event<> onSoundVolumeChanged;
};

}  // namespace game
