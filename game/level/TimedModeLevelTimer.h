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
    int AllottedSeconds = 120;

    bool Active() const { return active; }
    float TimeRemaining() const { return timeRemaining; }
    float CurrentTime() const { return static_cast<float>(AllottedSeconds) - timeRemaining; }
    float TimeAllotted() const { return static_cast<float>(AllottedSeconds); }
    // The endless mode switches the timer off before it starts.
    void TurnOff();

    engine::Event<> OnAllottedTimeOver;
    engine::Event<> OnHalfTimeRemaining;
    engine::Event<> On5SecondRemaining;

    void Start() override;
    void Update() override;

private:
    bool active = true;
    float timeRemaining = 0;
    float halfTime = 0;
    std::optional<InvokeOnce> HalfTimeChecker;
    std::optional<InvokeOnce> Last5SecondChecker;
};

}  // namespace game
