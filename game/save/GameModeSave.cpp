/*
 * Restores the mode from local storage, with Timed as the default, and subscribes to saving only
 * afterwards, so restoring cannot trigger a save here.
 */
#include "game/save/GameModeSave.h"

#include "game/level/GameModeManager.h"
#include "game/save/SaveManager.h"

namespace game {

void GameModeSave::Init() {
    Load();
    GameModeManager::OnGameModeChosen().Subscribe([] { Save(); });
}

void GameModeSave::Load() {
    GameModeManager::Restore(SaveManager::LoadLocal(kSaveCode, GameMode::Timed));
}

void GameModeSave::Save() {
    SaveManager::SaveLocal(kSaveCode, GameModeManager::CurrentGameMode());
}

}  // namespace game
