// A single vehicle: easing, starting and stopping, direction, completion events and its path queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "game/track/OptimizedPath.h"
#include "game/track/PathConstructor.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehiclePathQueue.h"
#include "support/TrackFixture.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

// Builds single vehicles from their components, without a train, and collects their completion and
// loop events in one list so that the order between the two can be checked.
class VehicleTest : public testing_support::TrackFixture {
protected:
    game::Vehicle& MakeVehicle(game::Path& track, Vec2 at, float facingDegrees = 0) {
        game::Vehicle* vehicle;
        {
            // The inner block ends the batch before the vehicle gets its track, so SetCurrentPath
            // is called with all four components in place.
            engine::AwakeBatch batch;
            SceneObject& o = SceneObject::Create("Vehicle");
            o.transform.SetPosition(at);
            o.transform.SetRotation(engine::Quat::Euler(facingDegrees));
            o.AddComponent<game::VehicleMovement>();
            o.AddComponent<engine::Rigidbody2D>();
            vehicle = &o.AddComponent<game::Vehicle>();
            o.AddComponent<game::VehiclePathQueue>();
        }
        vehicle->SetCurrentPath(&track);
        return *vehicle;
    }
    game::OptimizedPath& MakeConnector(Vec2 from, Vec2 to) {
        const Vec2 points[] = {from, to};
        // Both handles lie on the line between the ends, about a third and two thirds along, which
        // makes the connector straight.
        const Vec2 handles[] = {Vec2::Lerp(from, to, 0.33f), Vec2::Lerp(from, to, 0.66f)};
        auto* c =
            game::PathConstructor(SceneObject::Create("Connector")).Create(points, handles, 0.2f);
        c->SetPathType(game::Path::Type::Connector);
        return *c;
    }
    std::vector<std::string> events;
    // Hears only what happens after the call, so tests call it once the vehicle is set up.
    void Listen(game::Vehicle& v) {
        v.Movement()->OnPathCompleted().Subscribe([this] { events.push_back("completed"); });
        v.OnLoopCompleted().Subscribe([this] { events.push_back("loop"); });
    }
};

TEST_F(VehicleTest, SpeedEasesExponentiallyAndStopsStayStopped) {
    game::Path& track = MakeTrack({{0, 0}, {40, 0}});
    game::Vehicle& v = MakeVehicle(track, {0, 0});
    Frame();  // Start: moving from now on
    Frames(60, 0.02);
    // Each 0.02 s frame closes 2 % of the gap to the full speed of 2. After 60 frames 0.98^60,
    // about 0.30, of the gap is left, giving a speed near 1.4.
    EXPECT_NEAR(v.Movement()->CurrentSpeed, 2 * (1 - std::pow(0.98f, 60)), 0.08)
        << "about 63 % after a second";
    v.StopMoving();
    v.UpdateSpeed(3);
    EXPECT_FALSE(v.IsMoving());
    EXPECT_EQ(v.MaxSpeed(), 3);
    int changes = 0;
    v.OnToggleMovement().Subscribe([&] { ++changes; });
    // Two toggles bring the vehicle back to standing still, but each of them raises the event.
    v.ToggleMovement();
    v.ToggleMovement();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(v.IsMoving());
    v.StartMoving();
    EXPECT_EQ(v.Movement()->NeededSpeed, 3);
}

TEST_F(VehicleTest, FrontPositionIsHalfAUnitAheadOfTheCentre) {
    game::Path& track = MakeTrack({{0, 0}, {5, 0}});
    // Turned by 90 degrees the vehicle faces up, so the half unit shows in y and x stays 0.
    game::Vehicle& v = MakeVehicle(track, {0, 0}, 90);
    EXPECT_NEAR(v.FrontPosition().x, 0, 1e-5);
    EXPECT_NEAR(v.FrontPosition().y, 0.5f, 1e-5);
}

TEST_F(VehicleTest, LevelTrackEndsRaiseCompletionThenLoopInEitherDirection) {
    game::Path& track = MakeTrack({{0, 0}, {4, 0}});
    game::Vehicle& forward = MakeVehicle(track, {0, 0});
    Listen(forward);
    Seconds(4);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "completed");
    EXPECT_EQ(events[1], "loop") << "OnPathCompleted listeners run first";

    events.clear();
    game::Vehicle& backward = MakeVehicle(track, {4, 0}, 180);
    Listen(backward);
    int changes = 0;
    // Subscribed after MakeVehicle has set the track, so the one change counted comes from the new
    // direction alone.
    backward.Movement()->OnCurrentPathChange.Subscribe([&](game::Path* p) {
        ++changes;
        EXPECT_EQ(p, &track);
    });
    backward.SetMovementDirection(game::Direction::Backward);
    EXPECT_EQ(changes, 1) << "a new direction re-takes the same track";
    Seconds(4);
    EXPECT_LT(backward.Position().x, 0.5f) << "driven toward the first point";
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "completed");
}

TEST_F(VehicleTest, ConnectorsAreDrivenInPointOrderAndRaiseOnlyCompletion) {
    game::Path& track = MakeTrack({{0, 0}, {20, 0}});
    game::Vehicle& v = MakeVehicle(track, {0, 0});
    Frame();
    game::OptimizedPath& connector = MakeConnector({0.5f, 0}, {4, 2});
    v.SetCurrentPath(&connector);
    v.SetMovementDirection(game::Direction::Backward);  // ignored on a connector
    Listen(v);
    Seconds(4);
    // The connector ends at x = 4. Driven backward from its start, the vehicle could not get past
    // 3.
    EXPECT_GT(v.Position().x, 3) << "went along the connector";
    // The whole list is compared, so a loop event or a second completion would fail the test.
    EXPECT_EQ(events, (std::vector<std::string>{"completed"}));
}

TEST_F(VehicleTest, PathQueueTakesConnectorsAtOnceAndReplacesWhatWaited) {
    game::Path& level = MakeTrack({{0, 0}, {20, 0}});
    game::Path& target = MakeTrack({{0, 3}, {20, 3}});
    game::Path& other = MakeTrack({{0, -3}, {20, -3}});
    game::Vehicle& v = MakeVehicle(level, {0, 0});
    auto& queue = *v.Object().GetComponent<game::VehiclePathQueue>();
    std::vector<std::string> log;
    // Both connectors get the same name, so the log shows the order of events but not which
    // connector one belongs to.
    auto name = [&](game::Path* p) -> std::string {
        return p == &target  ? "target"
               : p == &other ? "other"
               : p == &level ? "level"
                             : "connector";
    };
    queue.OnPathAdded().Subscribe([&](game::Path* p) { log.push_back("added " + name(p)); });
    queue.OnPathCompleted().Subscribe(
        [&](game::Path* p) { log.push_back("completed " + name(p)); });
    queue.OnPathDeleted().Subscribe([&](game::Path* p) { log.push_back("deleted " + name(p)); });
    Frame();

    game::OptimizedPath& first = MakeConnector({0.4f, 0}, {4, 3});
    queue.Add(&first);
    EXPECT_EQ(v.CurrentPath(), &first);
    queue.Add(&target);
    EXPECT_EQ(v.CurrentPath(), &first) << "the target waits behind the connector";
    game::OptimizedPath& second = MakeConnector({1, 0.5f}, {5, -3});
    // Adding a second connector drops the target still waiting behind the first, which is why its
    // deletion is logged before the new connector's addition. The vehicle then turns onto the
    // second, and the other track waits in the target's place.
    queue.Add(&second);
    queue.Add(&other);
    Seconds(8);
    EXPECT_EQ(v.CurrentPath(), &other);
    EXPECT_EQ(log, (std::vector<std::string>{"added connector", "added target", "deleted target",
                                             "added connector", "added other",
                                             "completed connector", "completed connector"}));
}

TEST_F(VehicleTest, DeathIsAnnouncedOnceAndAQueueWithoutMovementSwitchesOff) {
    game::Path& track = MakeTrack({{0, 0}, {5, 0}});
    game::Vehicle& v = MakeVehicle(track, {0, 0});
    int deaths = 0;
    v.OnVehicleDead().Subscribe([&] { ++deaths; });
    v.VehicleDead();
    v.VehicleDead();
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(v.Enabled());

    std::vector<std::string> errors;
    // Subscribed before the component is added, because the message comes while it is being added:
    // no frame runs before the checks.
    engine::Log::OnMessage().Subscribe(
        [&](const engine::LogMessage& m) { errors.push_back(m.message); });
    auto& lonely = SceneObject::Create("NoMovement").AddComponent<game::VehiclePathQueue>();
    EXPECT_FALSE(lonely.Enabled());
    EXPECT_EQ(errors, (std::vector<std::string>{"Vehicle Movement Is Not Attached. Deactivating"}));
}

}  // namespace
