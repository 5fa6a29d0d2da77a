// Taps of trains in a real level: starting, stopping, crashing and filling up, under
// the saved vibration switch.
#include <gtest/gtest.h>

#include "engine/input/Rumble.h"
#include "game/audio/TrainHapticHandler.h"
#include "game/audio/VibrationManager.h"
#include "game/core/GameLayers.h"
#include "game/level/TrainSpawner.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/SceneTable.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"
#include "support/EngineFixture.h"
#include "support/TestLevels.h"

namespace {

using engine::Rumble;

// A running count, so most checks take it before and after an action and compare the difference.
int Light() {
    return Rumble::Pulses(Rumble::Strength::Light);
}
int Heavy() {
    return Rumble::Pulses(Rumble::Strength::Heavy);
}

class HapticsTest : public testing_support::EngineFixture {
protected:
    // One train of `carriages` carriages on a straight track, past its first frames.
    game::Train& TrainOf(int carriages) {
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
        game::LevelData level = testing_support::ThreeTracks(0);
        level.trains.resize(1);
        level.trains[0].carriages = carriages;
        // The builder holds its own copy of the level, because the registration outlives this
        // function's local variable.
        engine::SceneManager::Register(
            50, "Test", [level](engine::Scene&) { game::LevelSceneBuilder::Build(level); });
        engine::SceneManager::LoadScene(50);
        // Thirty frames cover building the scene and the haptic handler adding its events, which
        // comes later than the second frame, as the disabled handler's test below relies on.
        Frames(30);
        return *dynamic_cast<game::Train*>(game::TrainSpawner::Instance()->Spawned().front().Get());
    }
    // Raises the carriages' full events by hand, in index order, so no passengers have to board.
    // For three carriages that is two light taps and, at the third raise, a heavy one.
    static void FillUp(game::Train& train) {
        game::TrainCarriageManager& manager = *train.CarriageManager();
        for (int i = 0; i < manager.CarriageCount(); ++i)
            manager.GetCarriage(i)->OnCarriageFull.Raise(manager.GetCarriage(i));
    }
};

TEST_F(HapticsTest, FillingATrainTapsLightlyForEachCarriageButTheLastThenHeavily) {
    struct Case {
        int carriages;
        int light;
        int heavy;
    };
    // A single carriage is also the last one, so it gives the heavy tap and no light one.
    for (Case c : {Case{3, 2, 1}, Case{1, 0, 1}}) {
        RestartEngine();
        game::Train& train = TrainOf(c.carriages);
        // Both counts are taken after the start-up frames, so a tap given while the level gets
        // going stays out of the differences.
        int light = Light();
        int heavy = Heavy();
        FillUp(train);
        EXPECT_EQ(Light() - light, c.light) << c.carriages << " carriages";
        EXPECT_EQ(Heavy() - heavy, c.heavy) << c.carriages << " carriages";
    }
}

TEST_F(HapticsTest, StartStopAndCrashTapUnlessVibrationIsOffYetStaySubscribed) {
    game::Train& train = TrainOf(2);
    int light = Light();
    train.StopMoving();
    EXPECT_EQ(Light(), light + 1);
    // From here a start and two full carriages must leave both counts alone; with the switch on,
    // the filling by itself would add one light and one heavy tap.
    game::VibrationManager::SetVibrationEnabled(false);
    train.StartMoving();
    FillUp(train);
    EXPECT_EQ(Light(), light + 1) << "off: nothing";
    EXPECT_EQ(Heavy(), 0);
    // Nothing subscribes again here, so the next tap shows that the handler kept its subscriptions
    // while the switch was off. The count goes up by one only: events missed meanwhile are not
    // made up for.
    game::VibrationManager::SetVibrationEnabled(true);
    train.StopMoving();
    EXPECT_EQ(Light(), light + 2) << "on again: the next event taps";
    train.VehicleDead();
    EXPECT_EQ(Heavy(), 1);
}

// What counts is whether the handler is enabled at the moment its events are added; enabling it
// afterwards does not add them.
TEST_F(HapticsTest, AHandlerDisabledWhenItsEventsAreAddedNeverTaps) {
    game::GameLayers::ConfigurePhysics();
    game::SceneTable::RegisterAll();
    game::LevelData level = testing_support::ThreeTracks(0);
    level.trains.resize(1);
    engine::SceneManager::Register(
        50, "Test", [level](engine::Scene&) { game::LevelSceneBuilder::Build(level); });
    engine::SceneManager::LoadScene(50);
    // Two frames are enough for the train to exist but too few for the handler to have added its
    // events. Waiting longer here would let it subscribe before it is disabled.
    Frames(2);
    auto* train =
        dynamic_cast<game::Train*>(game::TrainSpawner::Instance()->Spawned().front().Get());
    ASSERT_NE(train, nullptr);
    auto* handler = train->Object().GetComponent<game::TrainHapticHandler>();
    handler->SetEnabled(false);  // as the menu does with its decorative trains
    Frames(30);
    handler->SetEnabled(true);
    int light = Light();
    train->StopMoving();
    EXPECT_EQ(Light(), light);
}

}  // namespace
