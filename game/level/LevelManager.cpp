/*
 * Turns a reached goal, a crash or the end of the allotted time into the end of the level. Start
 * hooks the progress and timer events; these and VehicleCrashed lead to LevelOver, which ends the
 * level and then tells the persistent listeners. All three ways in check LevelActive first and do
 * nothing when it is false.
 */
#include "game/level/LevelManager.h"

#include "engine/time/Time.h"
#include "game/core/GamePauseManager.h"
#include "game/level/GameModeManager.h"
#include "game/level/TimedModeLevelTimer.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/routes/InputManager.h"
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
    OnPassengerBoarded.Subscribe(*this, [] { TimedModeProgressManager::PassengerBoarded(); });
}

void LevelManager::OnDestroy() {
    GamePauseManager::ResetEvents();
}

void LevelManager::ResetPersistentEvents() {
    onLevelOverPersistent.Clear();
}

void LevelManager::LevelOver(LevelResult levelResult) {
    // Keeps the real reason before the endless mode changes it: a crash there is stored as Crashed
    // but delivered as Success.
    cause = levelResult;
    LevelResult delivered = GameModeManager::CurrentGameMode() == GameMode::Endless
                                ? LevelResult::Success
                                : levelResult;
    End(delivered);
    onLevelOverPersistent.Raise(delivered);
}

void LevelManager::LevelGoalReached() {
    if (LevelActive()) LevelOver(LevelResult::Success);
}

// A crash also takes the pointer from the player.
void LevelManager::VehicleCrashed(Vehicle& crashedVehicle) {
    if (!LevelActive()) return;
    if (InputManager* input = InputManager::Instance()) input->SetReceiveInput(false);
    // Raised before LevelOver, so crash listeners run ahead of those of the level's end.
    OnAnyVehicleCrashed.Raise(&crashedVehicle);
    LevelOver(LevelResult::Crashed);
}

// Out of time: won with at least one star (60 % of the goal), else lost.
void LevelManager::Timeout() {
    if (!LevelActive()) return;
    TimedModeProgressManager* progress = TimedModeProgressManager::Instance();
    // Without a progress manager there are no stars to count, so the result is Timeout.
    LevelOver(progress && progress->StarCount() > 0 ? LevelResult::Success : LevelResult::Timeout);
}

}  // namespace game
