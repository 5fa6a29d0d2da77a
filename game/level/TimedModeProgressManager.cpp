/*
 * Turns boardings into a score, a progress fraction and stars. PassengerBoarded forwards to the
 * instance, which counts, reports progress and raises OnGoalReached at the goal. Start subscribes
 * TurnOff to that event and to any crash, so either one freezes the score.
 */
#include "game/level/TimedModeProgressManager.h"

#include <algorithm>

#include "game/core/GameDebug.h"
#include "game/level/LevelManager.h"

namespace game {

float TimedModeProgressManager::Progress() const {
    return static_cast<float>(std::max(0, score)) / static_cast<float>(passengerNeededToPass);
}

int TimedModeProgressManager::StarCount() const {
    float progress = Progress();
    // Tested from the top down, so the first match is the highest: 24 of 30 is 0.8 and earns 2
    // stars.
    if (progress >= 1) return 3;
    if (progress >= 0.8f) return 2;
    if (progress >= 0.6f) return 1;
    return 0;
}

void TimedModeProgressManager::PassengerBoarded() {
    if (TimedModeProgressManager* progress = Instance())
        progress->PassengerEnteredTrain();
    else
        GameDebug::ShowCustomError(
            "An instance of Level Progress Manager was not found. Progress is not being measured.");
}

void TimedModeProgressManager::TurnOff() {
    active = false;
    SetEnabled(false);
}

void TimedModeProgressManager::Start() {
    if (!active) return;
    if (LevelManager* level = LevelManager::Instance())
        level->OnAnyVehicleCrashed.Subscribe(*this, [this](Vehicle*) { TurnOff(); });
    OnGoalReached.Subscribe(*this, [this] { TurnOff(); });
}

// The goal turns the counter off, so it can never pass the goal.
void TimedModeProgressManager::PassengerEnteredTrain() {
    if (!active) return;
    ++score;
    // Listeners hear of full progress before OnGoalReached, whose handler turns the counter off.
    OnProgressChanged.Raise(Progress());
    if (score == passengerNeededToPass) OnGoalReached.Raise();
}

}  // namespace game
