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
    timeRemaning = static_cast<float>(AllotedSeconds);
    if (LevelManager* level = LevelManager::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) { active = false; });
    halfTime = static_cast<float>(AllotedSeconds) * 0.5f;
    HalfTimeChecker.emplace([this] { return timeRemaning <= halfTime; },
                            [this] { OnHalfTimeRemaining.Raise(); });
    Last5SecondChecker.emplace([this] { return timeRemaning <= 5; },
                               [this] { On5SecondRemaining.Raise(); });
}

void TimedModeLevelTimer::Update() {
    if (!active) return;
    timeRemaning -= engine::Time::DeltaTime();
    if (timeRemaning <= 0) {
        OnAllotedTimeOver.Raise();
        active = false;
        SetEnabled(false);
    }
    HalfTimeChecker->Tick();
    Last5SecondChecker->Tick();
}

}  // namespace game
