#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

// Built before any code runs, so reading it needs no first-use check.
constinit Time::State Time::state;

float Time::TimeScale() {
    return state.timeScale;
}
void Time::SetTimeScale(float scale) {
    state.timeScale = std::max(0.0f, scale);
}
int Time::TargetFrameRate() {
    return state.targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    state.targetFrameRate = fps;
}

void Time::BeginFrame(double unscaledDelta) {
    State& s = state;
    ++s.frameCount;
    s.unscaledDelta = std::clamp(unscaledDelta, 0.0, kMaximumDeltaTime);
    s.delta = s.unscaledDelta * s.timeScale;
    s.realTime += s.unscaledDelta;
    s.gameTime += s.delta;
    s.fixedAccumulator += s.delta;
}

bool Time::BeginFixedStep() {
    State& s = state;
    // A hair of slack so that 0.02 s of accumulated frames is one step, not zero.
    if (s.fixedAccumulator + 1e-9 < kFixedDeltaTime) return false;
    s.fixedAccumulator -= kFixedDeltaTime;
    s.inFixedStep = true;
    return true;
}

void Time::EndFixedStep() {
    state.inFixedStep = false;
}

void Time::Reset() {
    state = State{};
}

}  // namespace engine
