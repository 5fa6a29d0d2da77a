#pragma once

#include "engine/scene/Event.h"

namespace game {

// Pauses by setting the game's time scale to 0, which freezes physics, game-time
// waits and everything that moves; real time runs on.
class GamePauseManager {
public:
    static bool GamePaused();
    // Raises its event on every set, also when nothing changes.
    static void SetGamePaused(bool paused);
    static void ResetEvents();
    static engine::Event<>& OnGamePaused() { return onGamePaused; }
    static engine::Event<>& OnGameUnpaused() { return onGameUnpaused; }

private:
    static inline engine::Event<> onGamePaused;
    static inline engine::Event<> onGameUnpaused;
};

}  // namespace game
