#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "game/core/AutoInstantiate.h"

namespace game {

// Calls an action later. The routines run on the persistent host, so an action
// scheduled in one scene still runs after the next one has loaded. They cannot be
// cancelled: test what the action touches for being alive.
class DeferredFunctions : public AutoInstantiate<DeferredFunctions> {
public:
    using Action = std::function<void()>;
    using Check = std::function<bool()>;

    // After `time` seconds of game time (frozen while the time scale is 0).
    static void WaitFor(float time, Action action);
    // After `time` seconds of real time.
    static void WaitForRealtime(float time, Action action);
    // Once `check` stops holding (tested once per frame).
    static void WaitWhile(Check check, Action action);
    // Once `check` holds.
    static void WaitUntil(Check check, Action action);
    // Now and then after every drawn frame: the action while `check` holds, ending
    // at the first false.
    static void WaitWhileUpdate(Check check, Action action);
    // `func` once per frame until it returns false.
    static void DoWhile(Check func);

private:
    static void Run(engine::Routine routine);
};

}  // namespace game
