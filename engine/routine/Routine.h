#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for before the scheduler resumes it.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until, While, EndOfFrame };
    Kind kind = Kind::NextFrame;
    double until = 0;
    std::function<bool()> condition;
    int64_t sinceFrame = 0;
};

// A coroutine run by the scheduler (engine/routine/Routines.h). Write one as a function
// returning Routine and `co_await` the waits of namespace `wait`. Take parameters by
// value: the routine outlives the call that made it.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

namespace wait {

// Sets the routine's wait and suspends it.
struct Awaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes in the first frame whose game time has reached now + seconds.
Awaiter Seconds(double seconds);
// The same in real time: runs on while the time scale is 0.
Awaiter RealSeconds(double seconds);
// Resumes in the first later frame in which the condition is true.
Awaiter Until(std::function<bool()> condition);
// Resumes in the first later frame in which the condition is false.
Awaiter While(std::function<bool()> condition);
// Resumes after this frame has been drawn.
Awaiter EndOfFrame();
// Resumes in the next frame.
Awaiter NextFrame();

}  // namespace wait
}  // namespace engine
