#pragma once

#include "engine/scene/Event.h"
#include "game/level/GameMode.h"

namespace game {

// The chosen game mode, kept in the local store.
class GameModeManager {
public:
    static constexpr const char* SaveCode = "gameMode";

    static GameMode CurrentGameMode() { return currentGameMode; }
    // Raises OnGameModeChanged even when the mode stays the same.
    static void ChangeGameMode(GameMode gameMode, bool autoSave = true);
    static void Save();
    static void Load();
    static engine::Event<>& OnGameModeChanged() { return onGameModeChanged; }
    static void Reset();

private:
    static inline GameMode currentGameMode = GameMode::Timed;
    static inline engine::Event<> onGameModeChanged;
};

}  // namespace game
