#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// One thread that runs jobs in the order they were given, for slow file work.
// Destroying it finishes the jobs already given, so nothing asked for is lost on quit.
// A job that throws is logged (on the main thread) and the next one runs.
class BackgroundWorker {
public:
    BackgroundWorker();
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    void Run(std::function<void()> job);
    // Blocks until every job given so far has run.
    void Wait();

private:
    void Loop();
    static void Guarded(const std::function<void()>& job);

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;
    std::thread thread;
};

}  // namespace engine
