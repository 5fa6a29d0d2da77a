/*
 * Connects `co_await` to the scheduler: each function in `wait` builds a description of what to
 * wait for, and suspending moves it into the routine's promise, where the scheduler reads it.
 */
#include "engine/routine/Routine.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A throwing routine ends; the game goes on.
    try {
        // Rethrows the exception being handled, to learn its type.
        throw;
    } catch (const std::exception& e) {
        Log::Exception(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Exception("Routine ended by an unknown exception");
    }
}

namespace wait {

void Awaiter::await_suspend(Routine::Handle h) {
    // The scheduler compares this frame with the current one, so even a wait of 0 seconds lasts
    // until a later frame.
    wait.sinceFrame = Time::FrameCount();
    h.promise().wait = std::move(wait);
}

// The deadline is fixed when this is called: 2 seconds at game time 10 gives 12.
Awaiter Seconds(double seconds) {
    return {{RoutineWait::Kind::GameSeconds, Time::GameTime() + seconds, {}, 0}};
}

Awaiter RealSeconds(double seconds) {
    return {{RoutineWait::Kind::RealSeconds, Time::RealTime() + seconds, {}, 0}};
}

Awaiter Until(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0, std::move(condition), 0}};
}

Awaiter While(std::function<bool()> condition) {
    return {{RoutineWait::Kind::While, 0, std::move(condition), 0}};
}

Awaiter EndOfFrame() {
    return {{RoutineWait::Kind::EndOfFrame, 0, {}, 0}};
}

Awaiter NextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0, {}, 0}};
}

}  // namespace wait
}  // namespace engine
