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

    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return static_cast<float>(kFixedDeltaTime); }
    static double GameTime();
    static double RealTime();
    static float TimeScale();
    // 0 freezes physics steps, game-time waits and everything that moves with them.
    static void SetTimeScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // The number of the current frame, from 1; between frames, the last one's.
    static int64_t FrameCount();
    static bool InFixedStep();

    // The engine's frame loop drives these.
    static void BeginFrame(double unscaledDelta);
    // True while another fixed step is due; consumes it and advances fixed time.
    static bool BeginFixedStep();
    static void EndFixedStep();
    static void Reset();
};

}  // namespace engine
