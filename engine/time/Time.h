#pragma once

#include <cstdint>

namespace engine {

// Game time (scaled, what play runs on) and real time (unscaled, what menus and
// real-time waits run on). Inside a physics step DeltaTime is the fixed step.
class Time {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    // A long stall (a debugger, a dragged window) is not caught up in one frame.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    // Inline, as these are read all over every frame.
    static float DeltaTime() {
        return static_cast<float>(state.inFixedStep ? kFixedDeltaTime : state.delta);
    }
    static float UnscaledDeltaTime() { return static_cast<float>(state.unscaledDelta); }
    static float FixedDeltaTime() { return static_cast<float>(kFixedDeltaTime); }
    static double GameTime() { return state.gameTime; }
    static double RealTime() { return state.realTime; }
    static float TimeScale();
    // 0 freezes physics steps, game-time waits and everything that moves with them.
    static void SetTimeScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // The number of the current frame, from 1; between frames, the last one's.
    static int64_t FrameCount() { return state.frameCount; }
    static bool InFixedStep() { return state.inFixedStep; }

    // The engine's frame loop drives these.
    static void BeginFrame(double unscaledDelta);
    // True while another fixed step is due; consumes it and advances fixed time.
    static bool BeginFixedStep();
    static void EndFixedStep();
    static void Reset();

private:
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
    static State state;
};

}  // namespace engine
