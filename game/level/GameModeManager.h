#pragma once

#include "engine/scene/Event.h"
#include "game/core/GameMode.h"

namespace game {

// The chosen game mode. The save layer keeps it between runs (GameModeSave).
class GameModeManager {
public:
    static GameMode CurrentGameMode() { return currentGameMode; }
    // Raises OnGameModeChanged even when the mode stays the same; with `autoSave` it
    // first raises OnGameModeChosen, on which the mode is kept.
    static void ChangeGameMode(GameMode gameMode, bool autoSave = true);
    // The mode kept by an earlier run; raises nothing.
    static void Restore(GameMode gameMode) { currentGameMode = gameMode; }
    static engine::Event<>& OnGameModeChanged() { return onGameModeChanged; }
    static engine::Event<>& OnGameModeChosen() { return onGameModeChosen; }
    static void Reset();

private:
    static inline GameMode currentGameMode = GameMode::Timed;
    static inline engine::Event<> onGameModeChanged;
    static inline engine::Event<> onGameModeChosen;
};

}  // namespace game
