#pragma once

#include <functional>

namespace engine {

// Work finished on other threads comes back here; the engine runs it at the start of
// the next frame, beside the window's own events, so game code never needs a lock.
class MainThread {
public:
    // Safe from any thread.
    static void Post(std::function<void()> work);
    // The engine calls this once per frame.
    static void RunPending();
    // Drops what has not run (a new engine, the end of a run).
    static void Reset();
};

}  // namespace engine
