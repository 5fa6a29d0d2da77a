#include "engine/platform/BackgroundWorker.h"

#include <SDL.h>

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/MainThread.h"

namespace engine {

// SDL keeps an error buffer per thread and frees it by itself only on its own threads.
BackgroundWorker::BackgroundWorker()
    : thread([this] {
          Loop();
          SDL_TLSCleanup();
      }) {}

BackgroundWorker::~BackgroundWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void BackgroundWorker::Run(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    changed.notify_all();
}

void BackgroundWorker::Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty() && !busy; });
}

void BackgroundWorker::Loop() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty()) return;  // stopping, and nothing left to do
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
        lock.unlock();
        Guarded(job);
        lock.lock();
        busy = false;
        changed.notify_all();
    }
}

// An exception leaving the thread would end the game: it is logged on the main thread
// instead, and the worker goes on with the next job.
void BackgroundWorker::Guarded(const std::function<void()>& job) {
    std::string failure;
    try {
        job();
        return;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "an unknown exception";
    }
    MainThread::Post([failure] { Log::Exception("background work failed: " + failure); });
}

}  // namespace engine
