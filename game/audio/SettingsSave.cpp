/*
 * Carries the two switches between the local save and SoundManager, writing both whenever either
 * volume event is raised.
 */
#include "game/audio/SettingsSave.h"

#include "game/audio/SoundManager.h"
#include "game/save/SaveManager.h"

namespace game {

void SettingsSave::Init() {
    Load();
    // SoundManager::Reset clears these listeners, so saving resumes only after another Init.
    SoundManager::OnMusicVolumeChanged().Subscribe([] { Save(); });
    SoundManager::OnSoundVolumeChanged().Subscribe([] { Save(); });
}

void SettingsSave::Load() {
    SettingsSaveClass settings = SaveManager::LoadLocal(SettingCode, SettingsSaveClass{});
    SoundManager::SetGlobalMusicVolume(settings.music ? 1 : 0);
    SoundManager::SetGlobalSoundVolume(settings.sound ? 1 : 0);
}

void SettingsSave::Save() {
    // Only exactly 1 counts as on: 0.5 is saved as off.
    SaveManager::SaveLocal(SettingCode, SettingsSaveClass{SoundManager::GlobalMusicVolume() == 1,
                                                          SoundManager::GlobalSoundVolume() == 1});
}

}  // namespace game
