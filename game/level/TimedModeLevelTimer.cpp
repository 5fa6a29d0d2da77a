/*
 * Start fills the clock and builds two one-shot checks; Update takes off frame time, raises the
 * time-over event at zero and then ticks the checks. The active flag gates both methods, so a
 * timer turned off before Start never touches the empty checks.
 */
#include "game/level/TimedModeLevelTimer.h"

#include "engine/time/Time.h"
#include "game/level/LevelManager.h"

namespace game {

void TimedModeLevelTimer::TurnOff() {
    active = false;
    SetEnabled(false);
}

void TimedModeLevelTimer::Start() {
    if (!active) return;
    timeRemaining = static_cast<float>(AllottedSeconds);
    if (LevelManager* level = LevelManager::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) { active = false; });
    halfTime = static_cast<float>(AllottedSeconds) * 0.5f;
    // An allowance of 120 gives a mark of 60; comparing with <= catches it when a frame steps from
    // 60.01 to 59.99.
    HalfTimeChecker.emplace([this] { return timeRemaining <= halfTime; },
                            [this] { OnHalfTimeRemaining.Raise(); });
    Last5SecondChecker.emplace([this] { return timeRemaining <= 5; },
                               [this] { On5SecondRemaining.Raise(); });
}

void TimedModeLevelTimer::Update() {
    if (!active) return;
    timeRemaining -= engine::Time::DeltaTime();
    if (timeRemaining <= 0) {
        OnAllottedTimeOver.Raise();
        active = false;
        SetEnabled(false);
    }
    HalfTimeChecker->Tick();
    Last5SecondChecker->Tick();
}

}  // namespace game
