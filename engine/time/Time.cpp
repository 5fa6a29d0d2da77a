#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct State {
    double unscaledDelta = 0;
    double delta = 0;
    double gameTime = 0;
    double realTime = 0;
    double fixedAccumulator = 0;
    float timeScale = 1;
    int targetFrameRate = 60;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

float Time::DeltaTime() {
    return static_cast<float>(S().inFixedStep ? kFixedDeltaTime : S().delta);
}
float Time::UnscaledDeltaTime() {
    return static_cast<float>(S().unscaledDelta);
}
double Time::GameTime() {
    return S().gameTime;
}
double Time::RealTime() {
    return S().realTime;
}
float Time::TimeScale() {
    return S().timeScale;
}
void Time::SetTimeScale(float scale) {
    S().timeScale = std::max(0.0f, scale);
}
int Time::TargetFrameRate() {
    return S().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
int64_t Time::FrameCount() {
    return S().frameCount;
}
bool Time::InFixedStep() {
    return S().inFixedStep;
}

void Time::BeginFrame(double unscaledDelta) {
    State& s = S();
    ++s.frameCount;
    s.unscaledDelta = std::clamp(unscaledDelta, 0.0, kMaximumDeltaTime);
    s.delta = s.unscaledDelta * s.timeScale;
    s.realTime += s.unscaledDelta;
    s.gameTime += s.delta;
    s.fixedAccumulator += s.delta;
}

bool Time::BeginFixedStep() {
    State& s = S();
    // A hair of slack so that 0.02 s of accumulated frames is one step, not zero.
    if (s.fixedAccumulator + 1e-9 < kFixedDeltaTime) return false;
    s.fixedAccumulator -= kFixedDeltaTime;
    s.inFixedStep = true;
    return true;
}

void Time::EndFixedStep() {
    S().inFixedStep = false;
}

void Time::Reset() {
    S() = State{};
}

}  // namespace engine
