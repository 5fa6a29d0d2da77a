/*
 * Keeps no pause flag: the time scale itself is the state. It changes before the event is raised,
 * so handlers already see the new state.
 */
#include "game/core/GamePauseManager.h"

#include "engine/time/Time.h"

namespace game {

bool GamePauseManager::GamePaused() {
    return engine::Time::TimeScale() == 0;
}

void GamePauseManager::SetGamePaused(bool paused) {
    engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
    (paused ? onGamePaused : onGameUnpaused).Raise();
}

void GamePauseManager::ResetEvents() {
    onGamePaused.Clear();
    onGameUnpaused.Clear();
}

}  // namespace game
