/*
 * Holds the current game mode in static state and announces changes; the mode is set before either
 * event is raised, so handlers read the new one.
 */
#include "game/level/GameModeManager.h"

namespace game {

void GameModeManager::ChangeGameMode(GameMode gameMode, bool autoSave) {
    currentGameMode = gameMode;
    if (autoSave) onGameModeChosen.Raise();
    onGameModeChanged.Raise();
}

void GameModeManager::Reset() {
    currentGameMode = GameMode::Timed;
    onGameModeChanged.Clear();
    onGameModeChosen.Clear();
}

}  // namespace game
