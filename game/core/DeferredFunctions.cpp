/*
 * Builds small coroutines that wait and then call an action, and starts them on the shared service
 * object. Each public method picks a coroutine and moves its callables in; Run starts it, creating
 * the service if this is the first use.
 */
#include "game/core/DeferredFunctions.h"

#include "engine/routine/Routines.h"

namespace game {
namespace {

using engine::Routine;
namespace wait = engine::wait;

// Parameters are taken by value so that they live in the coroutine's frame; a reference could
// dangle once the caller has returned.
Routine AfterSeconds(float time, bool realtime, DeferredFunctions::Action action) {
    if (realtime)
        co_await wait::RealSeconds(time);
    else
        co_await wait::Seconds(time);
    // Calling an empty std::function would throw, so an empty action just ends the wait.
    if (action) action();
}

Routine AfterCondition(DeferredFunctions::Check check, bool whileHolds,
                       DeferredFunctions::Action action) {
    // Not one co_await of a conditional: gcc 12 destroys that awaiter twice, which frees a
    // condition too large for std::function's inline buffer twice.
    if (whileHolds)
        co_await wait::While(std::move(check));
    else
        co_await wait::Until(std::move(check));
    if (action) action();
}

Routine EveryFrameWhile(DeferredFunctions::Check check, DeferredFunctions::Action action) {
    // The check comes before the action in each round, so a check that is false at the start means
    // the action never runs. An empty check ends it at once.
    while (check && check()) {
        if (action) action();
        co_await wait::EndOfFrame();
    }
}

}  // namespace

void DeferredFunctions::Run(Routine routine) {
    // Instance() adds the component on first use, so callers need no setup.
    engine::Routines::Start(Instance().Object(), std::move(routine));
}

void DeferredFunctions::WaitFor(float time, Action action) {
    Run(AfterSeconds(time, false, std::move(action)));
}

void DeferredFunctions::WaitForRealtime(float time, Action action) {
    Run(AfterSeconds(time, true, std::move(action)));
}

void DeferredFunctions::WaitWhile(Check check, Action action) {
    Run(AfterCondition(std::move(check), true, std::move(action)));
}

void DeferredFunctions::WaitUntil(Check check, Action action) {
    Run(AfterCondition(std::move(check), false, std::move(action)));
}

void DeferredFunctions::WaitWhileUpdate(Check check, Action action) {
    Run(EveryFrameWhile(std::move(check), std::move(action)));
}

void DeferredFunctions::DoWhile(Check func) {
    // The check does the work here, and the action is an empty one because WaitWhile wants
    // something to call at the end.
    WaitWhile(std::move(func), [] {});
}

}  // namespace game
