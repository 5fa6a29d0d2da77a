// How the endless mode speeds trains up, on bare vehicles: the remote values' bounds and
// the rises.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "game/level/EndlessModeLevelManager.h"
#include "game/level/EndlessSpeedSettings.h"
#include "game/level/GameModeManager.h"
#include "game/vehicles/Vehicle.h"
#include "support/EngineFixture.h"

namespace {

using game::EndlessSpeedSettings;

// A refused number gives the default, not the value set before it: the step of 0 follows one of
// INT_MAX and must still read 5.
TEST(EndlessSpeedSettingsTest, OutOfRangeRemoteNumbersFallBackToTheirDefaults) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double passengersToMax;
        // Wider than the int that is read back, so a case can hold a number that no longer fits
        // once narrowed.
        int64_t step;
        float wantPassengersToMax;
        int wantStep;
    };
    const Case cases[] = {
        {400, 5, 400, 5},
        {250, 1, 250, 1},
        {400, std::numeric_limits<int>::max(), 400, std::numeric_limits<int>::max()},
        // Would divide by zero, or flip the sign of the speed-up.
        {400, 0, 400, 5},
        {400, -3, 400, 5},
        // A 64-bit value cut to 32 bits would read as 0 here.
        {400, int64_t{1} << 32, 400, 5},
        {400, std::numeric_limits<int64_t>::min(), 400, 5},
        {0, 5, 400, 5},
        {-10, 5, 400, 5},
        {nan, 5, 400, 5},
    };
    for (const Case& c : cases) {
        EndlessSpeedSettings::Set(8, c.passengersToMax, c.step);
        EXPECT_EQ(EndlessSpeedSettings::Current().PassengersToMaxSpeed, c.wantPassengersToMax)
            << c.passengersToMax;
        EXPECT_EQ(EndlessSpeedSettings::Current().IncreaseSpeedPerPassengerCount, c.wantStep)
            << c.step;
    }
    // The settings are static and outlive the test, so the last case must not leak into the next
    // one.
    EndlessSpeedSettings::Reset();
    EXPECT_EQ(EndlessSpeedSettings::Current().MaxSpeed, 8);
    EXPECT_EQ(EndlessSpeedSettings::Current().PassengersToMaxSpeed, 400);
    EXPECT_EQ(EndlessSpeedSettings::Current().IncreaseSpeedPerPassengerCount, 5);
}

class EndlessSpeedTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The mode has to be set before Manager() adds the component: one added in the timed mode
        // ends up inactive and is not the Instance().
        game::GameModeManager::ChangeGameMode(game::GameMode::Endless, false);
    }
    game::EndlessModeLevelManager& Manager() {
        return engine::SceneObject::Create("Endless").AddComponent<game::EndlessModeLevelManager>();
    }
    static game::Vehicle& Train(float speed) {
        auto& vehicle = engine::SceneObject::Create("Train").AddComponent<game::Vehicle>();
        vehicle.UpdateSpeed(speed);
        vehicle.UpdateAcceleration(1);
        return vehicle;
    }
    static void Board(game::EndlessModeLevelManager& manager, int passengers) {
        for (int i = 0; i < passengers; ++i) manager.PassengerBoarded();
    }
};

TEST_F(EndlessSpeedTest, TheTimedModeHasNoEndlessManager) {
    game::GameModeManager::ChangeGameMode(game::GameMode::Timed, false);
    game::EndlessModeLevelManager& manager = Manager();
    EXPECT_FALSE(manager.Object().ActiveSelf());
    EXPECT_FALSE(manager.Active());
    EXPECT_EQ(game::EndlessModeLevelManager::Instance(), nullptr);
}

// With the default settings one rise is (8 - 2) / 400 * 5 = 0.075: the gap from the trains' speed
// to the maximum, spread over 400 passengers, times the 5 passengers of a step. The acceleration
// gains the same amount, so three rises lead to 2.225 and 1.225.
TEST_F(EndlessSpeedTest, EveryStepOfPassengersRaisesSpeedAndAccelerationByOneIncrement) {
    game::EndlessModeLevelManager& manager = Manager();
    game::Vehicle& a = Train(2);
    game::Vehicle& b = Train(2);
    manager.AddVehicle(a);
    manager.AddVehicle(b);
    int lastAnnounced = 0;
    manager.OnPassengerCountIncreased.Subscribe([&](int score) { lastAnnounced = score; });
    // One short of a step: the speed has to stay at exactly 2, though the event has already
    // reported a score of 4.
    Board(manager, 4);
    EXPECT_EQ(a.MaxSpeed(), 2);
    EXPECT_EQ(lastAnnounced, 4);
    for (int rise = 1; rise <= 3; ++rise) {
        // The totals 9, 14 and 19 each pass one more multiple of 5, so a round brings exactly one
        // rise.
        Board(manager, 5);
        for (game::Vehicle* v : {&a, &b}) {
            EXPECT_NEAR(v->MaxSpeed(), 2 + 0.075 * rise, 1e-5) << rise;
            EXPECT_NEAR(v->MaxAcceleration(), 1 + 0.075 * rise, 1e-5) << rise;
        }
    }
    // A train that comes later drives at the shared speed at once.
    game::Vehicle& late = Train(2);
    manager.AddVehicle(late);
    EXPECT_NEAR(late.MaxSpeed(), 2.225, 1e-5);
    EXPECT_EQ(manager.Score(), 19);
}

TEST_F(EndlessSpeedTest, TheSpeedStopsWithinOneRiseOfTheMaximum) {
    EndlessSpeedSettings::Set(3, 4, 1);  // +0.25 a passenger from 2
    game::EndlessModeLevelManager& manager = Manager();
    game::Vehicle& train = Train(2);
    manager.AddVehicle(train);
    Board(manager, 1);
    EXPECT_FLOAT_EQ(train.MaxSpeed(), 2.25f);
    // The speed climbs through 2.5, 2.75 and 3 and may take one more rise from there, so it ends
    // above 3 but no higher than 3.25. The 1e-5 leaves room for float rounding.
    Board(manager, 20);
    EXPECT_LE(train.MaxSpeed(), 3.25f + 1e-5f);
    EXPECT_GT(train.MaxSpeed(), 3);
}

TEST_F(EndlessSpeedTest, ARiseWithNoTrainIsSkippedAndTheNextStartsFromTheTrainsSpeed) {
    game::EndlessModeLevelManager& manager = Manager();
    Board(manager, 5);
    // -1 means that no train has given a speed to start from yet.
    EXPECT_EQ(manager.CurrentSpeed(), -1);
    game::Vehicle& train = Train(2);
    manager.AddVehicle(train);
    // The rise missed at passenger 5 is not made up for: the train keeps 2, and passenger 10 adds
    // 0.075 to that.
    EXPECT_EQ(train.MaxSpeed(), 2);
    Board(manager, 5);
    EXPECT_NEAR(train.MaxSpeed(), 2.075, 1e-5);
}

TEST_F(EndlessSpeedTest, TrainsAlreadyAtTheMaximumKeepTheirSpeed) {
    for (float speed : {8.0f, 9.0f}) {
        game::EndlessModeLevelManager& manager = Manager();
        game::Vehicle& train = Train(speed);
        manager.AddVehicle(train);
        Board(manager, 20);
        EXPECT_EQ(train.MaxSpeed(), speed);
        EXPECT_EQ(train.MaxAcceleration(), 1);
        // The next pass adds a manager of its own, so this one is destroyed and a frame run first.
        engine::SceneObject::Destroy(manager.Object());
        Frame();
    }
}

}  // namespace
