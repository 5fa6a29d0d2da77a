#include "game/level/LevelManager.h"

#include "engine/time/Time.h"
#include "game/level/GameModeManager.h"
#include "game/level/GamePauseManager.h"
#include "game/level/SceneLoader.h"
#include "game/level/TimedModeLevelTimer.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/save/SaveManager.h"
#include "game/vehicles/Vehicle.h"

namespace game {

// A level always starts at 60 frames per second and unpaused, whatever came before.
void LevelManager::Start() {
    engine::Time::SetTargetFrameRate(60);
    engine::Time::SetTimeScale(1);
    if (TimedModeProgressManager* progress = TimedModeProgressManager::Instance())
        progress->OnGoalReached.Subscribe(*this, [this] { LevelGoalReached(); });
    if (TimedModeLevelTimer* timer = TimedModeLevelTimer::Instance())
        timer->OnAllottedTimeOver.Subscribe(*this, [this] { Timeout(); });
    // The level list opens on the level last started (0 for the tutorial).
    if (KeepsRecords)
        SaveManager::SaveLocal(kLastPlayedLevelCode, SceneLoader::CurrentLevelIndex() + 1);
}

void LevelManager::OnDestroy() {
    GamePauseManager::ResetEvents();
}

void LevelManager::LevelOver(LevelResult levelResult) {
    LevelResult delivered = GameModeManager::CurrentGameMode() == GameMode::Endless
                                ? LevelResult::Success
                                : levelResult;
    levelActive = false;
    result = delivered;
    OnLevelOver.Raise(delivered);
    onLevelOverPersistent.Raise(delivered);
}

void LevelManager::LevelGoalReached() {
    if (levelActive) LevelOver(LevelResult::Success);
}

void LevelManager::VehicleCrashed(Vehicle& crashedVehicle) {
    if (!levelActive) return;
    OnAnyVehicleCrashed.Raise(&crashedVehicle);
    LevelOver(LevelResult::Crashed);
}

// Out of time: won with at least one star (60 % of the goal), else lost.
void LevelManager::Timeout() {
    if (!levelActive) return;
    TimedModeProgressManager* progress = TimedModeProgressManager::Instance();
    LevelOver(progress && progress->StarCount() > 0 ? LevelResult::Success : LevelResult::Timeout);
}

}  // namespace game
