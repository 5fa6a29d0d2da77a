/*
 * Starts routines on scene objects, runs frames and checks when they resume and when they end. The
 * table test starts one wait per case, steps frames of 0.25 s and compares the frame it resumed in
 * with the one expected. The other tests use a routine that counts frames for ever, or one stuck
 * in a long wait, to show what stops a routine.
 */
#include "engine/routine/Routines.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Routine;
using engine::SceneObject;
namespace wait = engine::wait;

// The function is taken by value so that the coroutine keeps its own copy while suspended. The
// wait is made inside the body, so its time starts when the routine does.
Routine WaitThenMark(std::function<wait::Awaiter()> makeWait, int* resumedInFrame) {
    co_await makeWait();
    *resumedInFrame = static_cast<int>(engine::Time::FrameCount());
}

// Global so that the waits in the table can read it without capturing anything.
bool flag = false;

struct WaitCase {
    const char* name;
    std::function<wait::Awaiter()> makeWait;
    float timeScale;
    int expectedFrame;  // 0: not within ten frames of 0.25 s
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

class RoutineWaits : public testing_support::EngineFixture,
                     public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeInTheExpectedFrame) {
    const WaitCase& c = GetParam();
    // An earlier case may have left it true, which would end a conditional wait too soon.
    flag = false;
    engine::Time::SetTimeScale(c.timeScale);
    SceneObject& owner = SceneObject::Create("Owner");
    int resumed = 0;
    engine::Routines::Start(owner, WaitThenMark(c.makeWait, &resumed));
    for (int frame = 1; frame <= 10 && resumed == 0; ++frame) {
        flag = frame >= 3;  // the condition turns at frame 3
        Frame(0.25);
    }
    // A wait of 1 s takes 4 frames of 0.25 s, and at half speed 8 frames of 0.125 s. If it never
    // resumes, resumed keeps its 0.
    EXPECT_EQ(resumed, c.expectedFrame) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoutineWaits,
    ::testing::Values(
        WaitCase{"next frame", [] { return wait::NextFrame(); }, 1, 1},
        WaitCase{"end of frame", [] { return wait::EndOfFrame(); }, 1, 1},
        WaitCase{"1 s of game time", [] { return wait::Seconds(1); }, 1, 4},
        WaitCase{"game time at half speed", [] { return wait::Seconds(1); }, 0.5f, 8},
        WaitCase{"game time frozen", [] { return wait::Seconds(1); }, 0, 0},
        WaitCase{"real time runs while frozen", [] { return wait::RealSeconds(1); }, 0, 4},
        WaitCase{"until the flag", [] { return wait::Until([] { return flag; }); }, 1, 3},
        WaitCase{"while no flag", [] { return wait::While([] { return !flag; }); }, 1, 3}),
    [](const ::testing::TestParamInfo<WaitCase>& info) {
        // Test names may not contain spaces, so the index stands in for the case's name.
        return "Case" + std::to_string(info.index);
    });

class RoutinesTest : public testing_support::EngineFixture {};

Routine CountFrames(int* count) {
    for (;;) {
        co_await wait::NextFrame();
        ++*count;
    }
}

TEST_F(RoutinesTest, StopWithTheirObject) {
    SceneObject& destroyed = SceneObject::Create("Destroyed");
    SceneObject& deactivated = SceneObject::Create("Deactivated");
    int a = 0, b = 0;
    engine::Routines::Start(destroyed, CountFrames(&a));
    engine::Routines::Start(deactivated, CountFrames(&b));
    Frames(2);
    SceneObject::Destroy(destroyed);
    deactivated.SetActive(false);
    Frames(3);
    // Destroy lets the object live through the next frame, giving 2 + 1. SetActive(false) acts at
    // once, so the other count stays at 2.
    EXPECT_EQ(a, 3) << "counts in the frame of the request, then stops";
    EXPECT_EQ(b, 2);
    EXPECT_EQ(engine::Routines::Count(), 0u);
}

TEST_F(RoutinesTest, RunAtOnceUpToTheirFirstWaitAndCanBeStopped) {
    SceneObject& owner = SceneObject::Create("Owner");
    bool ranAtOnce = false;
    // The pointer is passed as a parameter, not captured: parameters are copied into the
    // coroutine, while captures would die with the lambda at the end of this statement.
    engine::RoutineId id = engine::Routines::Start(owner, [](bool* ran) -> Routine {
        *ran = true;
        co_await wait::Seconds(100);
    }(&ranAtOnce));
    EXPECT_TRUE(ranAtOnce);
    EXPECT_TRUE(engine::Routines::IsRunning(id));
    engine::Routines::Stop(id);
    EXPECT_FALSE(engine::Routines::IsRunning(id));
    int count = 0;
    owner.SetActive(false);
    // Id 0 means that nothing was started.
    EXPECT_EQ(engine::Routines::Start(owner, CountFrames(&count)), 0u)
        << "inactive owners run none";
}

}  // namespace
