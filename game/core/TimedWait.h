#pragma once

#include <functional>

namespace game {

// Counts game time frame by frame for its owner. The test comes before the count, so
// the action runs one frame after the time was reached (a wait of 0 in its first frame).
struct TimedWait {
    float FinishTime = 0;
    bool Done = false;
    std::function<void()> OnFinish;
    float time = 0;

    explicit TimedWait(float finishTime, std::function<void()> task = {})
        : FinishTime(finishTime), OnFinish(std::move(task)) {}

    void Tick();
    void Reset() {
        Done = false;
        time = 0;
    }
};

}  // namespace game
