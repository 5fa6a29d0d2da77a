#include "game/level/GameModeManager.h"

#include "game/save/SaveManager.h"

namespace game {

void GameModeManager::ChangeGameMode(GameMode gameMode, bool autoSave) {
    currentGameMode = gameMode;
    if (autoSave) Save();
    onGameModeChanged.Raise();
}

void GameModeManager::Save() {
    SaveManager::SaveLocal(SaveCode, currentGameMode);
}

void GameModeManager::Load() {
    currentGameMode = SaveManager::LoadLocal(SaveCode, GameMode::Timed);
}

void GameModeManager::Reset() {
    currentGameMode = GameMode::Timed;
    onGameModeChanged.Clear();
}

}  // namespace game
