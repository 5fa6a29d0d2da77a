/*
 * Jobs queued under the mutex are swapped into a second list and run with the lock released, so a
 * job may itself call Post; what it posts waits for the next RunPending.
 */
#include "engine/platform/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> running;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(S().mutex);
    S().pending.push_back(std::move(work));
}

void MainThread::RunPending() {
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        if (s.pending.empty()) return;
        // Trading buffers empties pending and keeps both vectors' capacity.
        s.running.swap(s.pending);
    }
    for (auto& work : s.running) work();
    s.running.clear();
}

void MainThread::Reset() {
    std::lock_guard lock(S().mutex);
    S().pending.clear();
}

}  // namespace engine
