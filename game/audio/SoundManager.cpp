#include "game/audio/SoundManager.h"

#include <algorithm>

namespace game {

void SoundManager::SetGlobalMusicVolume(float volume) {
    globalMusicVolume = std::clamp(volume, 0.0f, 1.0f);
    onMusicVolumeChanged.Raise();
}

void SoundManager::SetGlobalSoundVolume(float volume) {
    globalSoundVolume = std::clamp(volume, 0.0f, 1.0f);
    onSoundVolumeChanged.Raise();
}

void SoundManager::Reset() {
    globalMusicVolume = globalSoundVolume = 1;
    temporarilyMuted = false;
    onMusicVolumeChanged.Clear();
    onSoundVolumeChanged.Clear();
}

}  // namespace game
