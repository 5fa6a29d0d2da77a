#include "game/level/GameModeManager.h"

namespace game {

void GameModeManager::ChangeGameMode(GameMode gameMode, bool autoSave) {
    currentGameMode = gameMode;
    if (autoSave) Save();
    onGameModeChanged.Raise();
}

void GameModeManager::Save() {
    saved = currentGameMode;
}

void GameModeManager::Load() {
    currentGameMode = saved;
}

void GameModeManager::Reset() {
    currentGameMode = GameMode::Timed;
    saved = GameMode::Timed;
    onGameModeChanged.Clear();
}

}  // namespace game
