/*
 * Runs the engine frame by frame and checks how game time, real time and fixed steps advance
 * together. The tests that count steps restart the engine for each case, run one frame so that the
 * counter has started, zero its count and then compare the growth over a known span.
 */
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Time;

class StepCounter : public engine::Component {
public:
    int steps = 0;
    void FixedUpdate() override {
        ++steps;
        // Inside a fixed step the delta is the step's length at any time scale; after the frame it
        // is the scaled frame time.
        EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
    }
};

class TimeTest : public testing_support::EngineFixture {};

struct ScaleCase {
    float scale;
    int expectedSteps;  // in one second of 1/60 s frames
    double expectedGameTime;
};

TEST_F(TimeTest, TimeScaleDrivesGameTimeAndPhysicsStepsButNotRealTime) {
    for (ScaleCase c : {ScaleCase{1, 50, 1.0}, ScaleCase{0.5f, 25, 0.5}, ScaleCase{0, 0, 0.0}}) {
        SCOPED_TRACE(c.scale);
        RestartEngine();
        StepCounter& counter = engine::SceneObject::Create("C").AddComponent<StepCounter>();
        Frame();  // the counter's Start
        double realStart = Time::RealTime();
        double gameStart = Time::GameTime();
        counter.steps = 0;
        Time::SetTimeScale(c.scale);
        Frames(60);
        // Steps of 0.02 s do not line up with frames of 1/60 s, so the count may be one off.
        EXPECT_NEAR(counter.steps, c.expectedSteps, 1);
        EXPECT_NEAR(Time::GameTime() - gameStart, c.expectedGameTime, 1e-6);
        EXPECT_NEAR(Time::RealTime() - realStart, 1.0, 1e-6);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), static_cast<float>(c.scale / 60.0));
    }
}

// A 144 Hz screen draws more often; the game steps as often as at 60 Hz.
TEST_F(TimeTest, TheGameStepsAtTheSamePaceWhateverTheFrameRate) {
    for (int hz : {30, 60, 120, 144, 240}) {
        SCOPED_TRACE(hz);
        RestartEngine();
        StepCounter& counter = engine::SceneObject::Create("C").AddComponent<StepCounter>();
        Frame(1.0 / hz);  // the counter's Start
        counter.steps = 0;
        double gameStart = Time::GameTime();
        // Two seconds at any rate, so 2 / 0.02 = 100 steps.
        Frames(2 * hz, 1.0 / hz);
        EXPECT_NEAR(counter.steps, 100, 1);
        EXPECT_NEAR(Time::GameTime() - gameStart, 2.0, 1e-6);
    }
}

TEST_F(TimeTest, ALongStallIsNotCaughtUpInOneFrame) {
    Frame(5.0);
    // Game time advances by the cap, not by the five seconds.
    EXPECT_NEAR(Time::GameTime(), Time::kMaximumDeltaTime, 1e-9);
}

}  // namespace
