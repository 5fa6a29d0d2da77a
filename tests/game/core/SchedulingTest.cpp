// Singletons, deferred actions, per-object timers, polling and staged activation.
#include <gtest/gtest.h>

#include <array>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/AutoInstantiate.h"
#include "game/core/DeferredFunctions.h"
#include "game/core/InvokeOnChange.h"
#include "game/core/InvokeOnce.h"
#include "game/core/SeriesActivation.h"
#include "game/core/Singleton.h"
#include "game/core/SlowEnabler.h"
#include "game/core/SlowUpdate.h"
#include "game/core/WaitForClassExtension.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using engine::Time;
using game::DeferredFunctions;
using game::WaitForClassExtension;

class SchedulingTest : public testing_support::EngineFixture {
protected:
    std::vector<std::string> errors;
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::OnMessage().Subscribe([this](const engine::LogMessage& m) {
            // Keeps warnings as well as errors; only plain log messages are left out.
            if (m.type != engine::LogType::Log) errors.push_back(m.message);
        });
    }
};

// Four frames of 0.25 s bring the timer to exactly 1.0, and the action follows in the fifth frame.
// A quarter is exact in binary, so no rounding can shift the frame.
TEST_F(SchedulingTest, TimedWaitRunsInTheFrameAfterItsTimeIsReached) {
    SceneObject& object = SceneObject::Create("Timer");
    int firedInFrame = 0;
    game::WaitForClass& timer = WaitForClassExtension::AddWaitClass(
        object, game::TimedWait(1.0f, [&] { firedInFrame = int(Time::FrameCount()); }));
    timer.Begin();
    Frames(8, 0.25);
    EXPECT_EQ(firedInFrame, 5);
    EXPECT_TRUE(timer.Done());
}

// The "blink" timer starts at 0 s and would run A at 2 s, but at 1 s it is restarted with B, which
// then runs at 3 s. "other" starts at 0.5 s and runs C at 1.5 s, untouched by the restart. The run
// lasts 4 s, long enough for a leftover A to show up.
TEST_F(SchedulingTest, KeyedTimerRestartsWithTheNewActionAndOtherKeysRunBesideIt) {
    SceneObject& object = SceneObject::Create("Timers");
    std::vector<std::pair<std::string, double>> fired;
    auto note = [&](const char* name) {
        return [&, name] { fired.emplace_back(name, Time::GameTime()); };
    };

    WaitForClassExtension::WaitFor(object, "blink", 2, note("A"));
    Frames(30);  // half a second
    WaitForClassExtension::WaitFor(object, "other", 1, note("C"));
    Frames(30);
    double secondCall = Time::GameTime();
    WaitForClassExtension::WaitFor(object, "blink", 2, note("B"));
    Frames(180);

    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].first, "C");
    // The tolerance is two and a half frames, for the frame in which a timer begins and the one in
    // which it acts.
    EXPECT_NEAR(fired[0].second, 1.5, 2.5 / 60);
    EXPECT_EQ(fired[1].first, "B") << "A was dropped by the restart";
    EXPECT_NEAR(fired[1].second - secondCall, 2.0, 2.5 / 60);
    EXPECT_EQ(object.GetComponents<game::WaitForClass>().size(), 2u) << "timers are reused";
}

TEST_F(SchedulingTest, DisablingAnObjectPausesAndResetsItsTimers) {
    SceneObject& object = SceneObject::Create("Timer");
    bool fired = false;
    WaitForClassExtension::WaitFor(object, 1, [&] { fired = true; });
    Frames(30);
    // Halfway through its second the timer loses both its progress and its started state.
    // Activating the object again does not resume it; somebody has to call Begin.
    object.SetActive(false);
    object.SetActive(true);
    auto* timer = static_cast<game::WaitForClass*>(WaitForClassExtension::GetWaitForClass(object));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->started);
    EXPECT_EQ(timer->Wait->time, 0);
    Frames(120);
    EXPECT_FALSE(fired) << "nothing began it again";
    timer->Begin();
    // Seventy frames cover the full second, since the wait counts from zero again.
    Frames(70);
    EXPECT_TRUE(fired);
}

// A component added without a wait must not crash: resetting it does nothing but report, and
// asking whether it is done reports and says no. The expected messages follow the order of the
// four calls.
TEST_F(SchedulingTest, WaitsWithoutAWaitReportAndAnswerFalse) {
    SceneObject& object = SceneObject::Create("Empty");
    game::WaitForClass& timer = object.AddComponent<game::WaitForClass>();
    game::WaitWhileClass& condition = object.AddComponent<game::WaitWhileClass>();
    timer.Reset();
    EXPECT_FALSE(timer.Done());
    condition.ResetTime();
    EXPECT_FALSE(condition.Done());
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Wait Is Null. Can Not Reset", "Wait Is Null. Returning false",
                          "Wait Is Null. Can Not Reset", "Wait Is Null. Returning false"}));
}

TEST_F(SchedulingTest, WaitWhileClassFinishesWhenItsTestTurnsTrue) {
    SceneObject& object = SceneObject::Create("Cond");
    bool ready = false;
    int finished = 0;
    // The test given to While says when to finish, not how long to go on: the wait stays open
    // while it returns false. No Begin is called, unlike with the timed wait.
    game::WaitWhileClass& condition = WaitForClassExtension::AddWaitWhileClass(
        object, game::While([&] { return ready; }, [&] { ++finished; }));
    Frames(3);
    EXPECT_FALSE(condition.Done());
    ready = true;
    Frames(3);
    EXPECT_TRUE(condition.Done());
    EXPECT_EQ(finished, 1);
    // The condition is still true, so the reset wait finishes again in the very next frame.
    condition.ResetTime();
    Frames(1);
    EXPECT_EQ(finished, 2) << "a reset wait runs again";
}

// A condition too big for std::function's inline buffer lives on the heap: a wait that
// destroyed it twice would crash here (and ASan names it).
TEST_F(SchedulingTest, DeferredWaitsOnLargeConditionsRunOnceAndEndCleanly) {
    std::array<int, 16> ballast{};
    int polls = 0;
    int done = 0;
    // The counter gives 1 and 2, which keep the wait going, and 3, which ends it.
    game::DeferredFunctions::WaitWhile([ballast, &polls] { return ++polls + ballast[0] < 3; },
                                       [&done] { ++done; });
    // Only reads the counter that the first wait raises, so it can end only if both waits are
    // polled side by side.
    game::DeferredFunctions::WaitUntil([ballast, &polls] { return polls + ballast[1] >= 3; },
                                       [&done] { ++done; });
    Frames(5);
    EXPECT_EQ(done, 2);
}

TEST_F(SchedulingTest, PollingObjectsActOnceOrOnEveryChange) {
    const bool checks[] = {true, false, true};
    size_t at = 0;
    int performed = 0;
    // The lambda reads `at` by reference, so the loop below moves it through the table. The check
    // holds at indices 0 and 2, yet the action runs once.
    game::InvokeOnce once([&] { return checks[at]; }, [&] { ++performed; });
    for (at = 0; at < 3; ++at) once.Tick();
    EXPECT_EQ(performed, 1);

    const char values[] = {'X', 'X', 'Y', 'Y', 'X'};
    std::vector<std::string> changes;
    // Compares each value with the one from the tick before, beginning with the 'X' passed as the
    // starting value. X X Y Y X therefore holds two changes, and the first tick is not one of
    // them.
    game::InvokeOnChange<char> watcher;
    watcher.StartWatching([&] { return values[at]; },
                          [&](char now, char before) {
                              // Builds a two-letter string with the new value first, so "YX" means
                              // X turned into Y.
                              changes.push_back({now, before});
                          },
                          'X');
    for (at = 0; at < 5; ++at) watcher.Tick();
    EXPECT_EQ(changes, (std::vector<std::string>{"YX", "XY"}));
}

class Manager : public game::Singleton<Manager> {};
class Service : public game::AutoInstantiate<Service> {};

TEST_F(SchedulingTest, SingletonsAreTheLatestInstanceAndServicesPersist) {
    SceneObject::Create("First").AddComponent<Manager>();
    Manager& second = SceneObject::Create("Second").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &second);
    // The first manager still lives, but the singleton does not fall back to it: the latest
    // instance was the only one remembered.
    SceneObject::Destroy(second.Object());
    Frame();
    EXPECT_EQ(Manager::Instance(), nullptr) << "a destroyed instance reads as none";

    // No object was made for the service: asking for it creates it on a host that outlives scene
    // loads, so the same address comes back after the load below.
    Service& service = Service::Instance();
    EXPECT_EQ(&Service::Instance(), &service);
    EXPECT_EQ(service.Object().Name(), "PersistentHost");
    LoadScene(1);
    Frames(2);
    EXPECT_EQ(&Service::Instance(), &service);
}

TEST_F(SchedulingTest, DeferredActionsSurviveSceneLoadsAndFollowTheirClock) {
    LoadScene(1);
    Frame();
    std::vector<std::string> fired;
    // Both actions are set in scene 1 and must fire in scene 2, so they cannot belong to an object
    // of the scene that goes away.
    DeferredFunctions::WaitFor(3, [&] { fired.push_back("game"); });
    DeferredFunctions::WaitForRealtime(1, [&] { fired.push_back("real"); });
    LoadScene(2);
    Frame();
    Time::SetTimeScale(0);
    // Two seconds pass in real time and none in game time, enough for the one-second real wait
    // only.
    Frames(120);
    EXPECT_EQ(fired, (std::vector<std::string>{"real"})) << "game time stands still while paused";
    Time::SetTimeScale(1);
    // Just over three seconds at 60 frames a second, enough for the game-time wait to run out.
    Frames(185);
    EXPECT_EQ(fired, (std::vector<std::string>{"real", "game"}));
}

TEST_F(SchedulingTest, WaitWhileUpdateActsAtOnceThenEveryFrameWhileItsCheckHolds) {
    int acted = 0;
    int frames = 0;
    // The first action comes within the call itself, before a frame has run. Frames 1 and 2 add
    // one each, and at 3 the check fails and ends it, giving 3 in all.
    DeferredFunctions::WaitWhileUpdate([&] { return frames < 3; }, [&] { ++acted; });
    EXPECT_EQ(acted, 1);
    for (; frames < 6;) {
        // Raised before the frame runs, so the check in that frame already sees the new number.
        ++frames;
        Frame();
    }
    EXPECT_EQ(acted, 3);
    int calls = 0;
    // The check is also the action: it returns true for calls 1 to 3 and false for the fourth,
    // after which the remaining frames call it no more.
    DeferredFunctions::DoWhile([&] { return ++calls < 4; });
    Frames(10);
    EXPECT_EQ(calls, 4);
}

TEST_F(SchedulingTest, SlowUpdateRepeatsItsActionAndStopsWhenDisabled) {
    SceneObject& object = SceneObject::Create("Slow");
    int runs = 0;
    game::SlowUpdate& slow = game::SlowUpdate::Call(
        object, [&] { ++runs; }, 0.25f);
    EXPECT_EQ(runs, 1) << "the first run is at once";
    // The interval may come out up to 0.02 s longer than asked for, so the checks allow a range
    // instead of one value.
    EXPECT_GE(slow.UpdateTime, 0.25f);
    EXPECT_LE(slow.UpdateTime, 0.27f);
    // In one second an interval of 0.25 s allows four repeats and one of 0.27 s three; with the
    // run made at once that is four or five.
    Frames(60);
    EXPECT_GE(runs, 4) << "every quarter second or a little more";
    EXPECT_LE(runs, 5);
    int before = runs;
    slow.SetEnabled(false);
    EXPECT_FALSE(slow.IsRunning());
    Frames(60);
    EXPECT_EQ(runs, before);
}

TEST_F(SchedulingTest, SlowEnablerActivatesOneListPerFrameThenWaitsForPermission) {
    // A static switch that holds back the last step. It must be off before the scene is built, or
    // the enabler could complete by itself.
    game::SlowEnabler::AllowAutoComplete = false;
    LoadScene(1, [](engine::Scene&) {
        SceneObject& host = SceneObject::Create("Enabler");
        game::SlowEnabler& enabler = host.AddComponent<game::SlowEnabler>();
        // The lists are filled after the enabler was added, so it can only read them later. The
        // parts are created active, and the enabler switches off those whose turn has not come.
        for (int i = 0; i < 3; ++i)
            enabler.enableList.push_back(
                {"list", {&SceneObject::Create("Part" + std::to_string(i))}});
        enabler.enableOnComplete.array.push_back(&SceneObject::Create("Final"));
    });
    engine::SceneManager::BeginFrame();  // builds the scene: the first list goes on at once
    game::SlowEnabler& enabler = *game::SlowEnabler::Instance();
    engine::Scene& scene = engine::SceneManager::ActiveScene();
    int loaded = 0;
    enabler.OnAllLoaded.Subscribe([&] { ++loaded; });
    // One of three lists is on. Each of the next two frames adds one more, up to a progress of 1.
    EXPECT_FLOAT_EQ(enabler.Progress(), 1.0f / 3);
    EXPECT_TRUE(scene.FindRoot("Part0")->ActiveSelf());
    EXPECT_FALSE(scene.FindRoot("Part1")->ActiveSelf());
    Frame();
    EXPECT_FLOAT_EQ(enabler.Progress(), 2.0f / 3);
    Frame();
    EXPECT_FLOAT_EQ(enabler.Progress(), 1.0f);
    // A progress of 1 is not completion: without permission neither the event nor the final object
    // comes, however many frames pass.
    Frames(5);
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(scene.FindRoot("Final")->ActiveSelf());
    // Completion is held back, not cancelled, so granting permission now lets it go through, and
    // the event is raised just once.
    game::SlowEnabler::AllowAutoComplete = true;
    Frames(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(scene.FindRoot("Final")->ActiveSelf());
}

TEST_F(SchedulingTest, SeriesActivationHoldsItsChildrenBackUntilItsFirstFrame) {
    SceneObject* child = nullptr;
    LoadScene(1, [&child](engine::Scene&) {
        SceneObject& parent = SceneObject::Create("Parent");
        // The child exists before the component is added to its parent, so there is something to
        // hold back when the scene is built.
        child = &SceneObject::Create("Child", &parent);
        parent.AddComponent<game::SeriesActivation>();
    });
    engine::SceneManager::BeginFrame();  // builds the scene without running a frame
    EXPECT_FALSE(child->ActiveSelf());
    Frame();
    EXPECT_TRUE(child->ActiveSelf());
}

}  // namespace
