/*
 * Adds up frame time and runs the action once when the finish time is reached.
 */
#include "game/core/TimedWait.h"

#include "engine/time/Time.h"

namespace game {

void TimedWait::Tick() {
    if (Done) return;
    if (FinishTime <= time) {
        Done = true;
        if (OnFinish) OnFinish();
    }
    time += engine::Time::DeltaTime();
}

}  // namespace game
