#pragma once

#include <optional>

#include "engine/scene/Event.h"
#include "game/core/InvokeOnce.h"
#include "game/core/Singleton.h"

namespace game {

// Counts the level's time allowance down in game time, so it stands still while the
// game is paused.
class TimedModeLevelTimer : public Singleton<TimedModeLevelTimer> {
public:
    int AllotedSeconds = 120;

    bool Active() const { return active; }
    float TimeRemaning() const { return timeRemaning; }
    float CurrentTime() const { return static_cast<float>(AllotedSeconds) - timeRemaning; }
    float TimeAlloted() const { return static_cast<float>(AllotedSeconds); }
    // The endless mode switches the timer off before it starts.
    void TurnOff();

    engine::Event<> OnAllotedTimeOver;
    engine::Event<> OnHalfTimeRemaining;
    engine::Event<> On5SecondRemaining;

    void Start() override;
    void Update() override;

private:
    bool active = true;
    float timeRemaning = 0;
    float halfTime = 0;
    std::optional<InvokeOnce> HalfTimeChecker;
    std::optional<InvokeOnce> Last5SecondChecker;
};

}  // namespace game
