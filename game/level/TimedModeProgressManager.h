#pragma once

#include "engine/scene/Event.h"
#include "game/core/Singleton.h"

namespace game {

// Counts the passengers boarded toward the level's goal, and the stars they earn.
class TimedModeProgressManager : public Singleton<TimedModeProgressManager> {
public:
    int passengerNeededToPass = 30;

    bool Active() const { return active; }
    int Score() const { return score; }
    int ScoreNeeded() const { return passengerNeededToPass; }
    float Progress() const;
    // 0 below 60 %, 1 from 60 %, 2 from 80 %, 3 at the goal.
    int StarCount() const;

    // The one entry point for counting: each boarding calls it.
    static void PassengerBoarded();
    void TurnOff();

    engine::Event<float> OnProgressChanged;
    engine::Event<> OnGoalReached;

    void Start() override;

private:
    void PassengerEnteredTrain();

    bool active = true;
    int score = 0;
};

}  // namespace game
