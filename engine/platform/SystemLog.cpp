#include "engine/platform/SystemLog.h"

#include <SDL.h>

namespace engine {
namespace {

struct State {
    std::vector<std::string> pending;
    SDL_LogOutputFunction previous = nullptr;
    void* previousData = nullptr;
    bool listening = false;
};

State& S() {
    static State state;
    return state;
}

// SDL may log from its own threads; the lines are only queued here, and the game
// thread is the only reader.
SDL_mutex* Lock() {
    static SDL_mutex* mutex = SDL_CreateMutex();
    return mutex;
}

void Capture(void* /*data*/, int /*category*/, SDL_LogPriority /*priority*/, const char* message) {
    State& s = S();
    SDL_LockMutex(Lock());
    s.pending.emplace_back(message);
    SDL_UnlockMutex(Lock());
    if (s.previous) s.previous(s.previousData, 0, SDL_LOG_PRIORITY_INFO, message);
}

}  // namespace

void SystemLog::StartListening() {
    State& s = S();
    if (s.listening) return;
    SDL_LogGetOutputFunction(&s.previous, &s.previousData);
    SDL_LogSetOutputFunction(Capture, nullptr);
    s.listening = true;
}

void SystemLog::StopListening() {
    State& s = S();
    if (!s.listening) return;
    SDL_LogSetOutputFunction(s.previous, s.previousData);
    s.listening = false;
}

void SystemLog::Drain(std::vector<std::string>& out) {
    SDL_LockMutex(Lock());
    for (auto& line : S().pending) out.push_back(std::move(line));
    S().pending.clear();
    SDL_UnlockMutex(Lock());
}

}  // namespace engine
