// The effects on a real level: what each shows for what the game does, and the mends
// that keep them from firing for the wrong train, growing, hanging or dividing by 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/app/OffscreenTarget.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/GameLayers.h"
#include "game/core/GamePauseManager.h"
#include "game/core/SlowUpdate.h"
#include "game/core/SpawnManager.h"
#include "game/effects/CarriageFill.h"
#include "game/effects/CarriageFillUpdater.h"
#include "game/effects/Cloud.h"
#include "game/effects/CloudSystem.h"
#include "game/effects/CrashEffect.h"
#include "game/effects/EndPointAnimatorHandler.h"
#include "game/effects/EnvironmentEffects.h"
#include "game/effects/Outline.h"
#include "game/effects/PulseEffect.h"
#include "game/effects/Shadow.h"
#include "game/effects/VehiclePulseDrawer.h"
#include "game/effects/VehicleUIAnimation.h"
#include "game/launch/GameStatics.h"
#include "game/level/LevelManager.h"
#include "game/level/SceneLoader.h"
#include "game/level/TrainSpawner.h"
#include "game/passengers/InfiniteVehiclePassengerCarrier.h"
#include "game/passengers/Passenger.h"
#include "game/routes/PathConnector.h"
#include "game/routes/VehiclePathConnectorHandler.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/SceneTable.h"
#include "game/templates/EffectTemplates.h"
#include "game/track/LevelTrack.h"
#include "game/track/PathEndPoints.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"
#include "game/vehicles/VehicleLayerChanger.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::Vec2;

// Starts each test on a running level at 3 s of game time, with both trains spawned. The helpers
// look things up afresh on each call instead of storing pointers, so they still work after a test
// restarts the engine and calls SetUp again.
class EffectsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
        // Two trains side by side, going the same way on two long tracks.
        engine::SceneManager::Register(60, "TwoTrains", [](engine::Scene&) {
            game::LevelSceneBuilder::BuildFromFile(TRAMVALE_TESTS "/scenarios/two_trains.json",
                                                   false);
        });
        engine::SceneManager::LoadScene(60);
        Until(3);
    }
    // Takes a point in game time, not a duration: Until(7) after SetUp runs about four more
    // seconds, and a time already past steps no frame. The small margin stops rounding from adding
    // a frame. It would not return while the time scale is 0.
    void Until(double t) {
        while (engine::Time::GameTime() + 1e-6 < t) Frame();
    }
    // Trains are numbered in the order they were spawned: 0 is the red one, 1 the blue one.
    game::Train& Train(int i) { return *game::TrainSpawner::Instance()->Spawned()[i]; }
    game::VehicleUIAnimation& Icons(game::Train& t) {
        return *t.Object().GetComponent<game::VehicleUIAnimation>();
    }
    // A missing icon gives "none", so the comparison fails with a readable text instead of
    // following a null pointer.
    static std::string State(engine::SceneObject* icon) {
        return icon ? icon->GetComponent<engine::Animator>()->CurrentState() : "none";
    }
    // Input works in screen positions, so the world point is converted with the main camera as it
    // stands at the time of the call.
    static void Pointer(Input::Kind kind, Vec2 world) {
        Input::Push(kind,
                    engine::Camera::Main()->WorldToScreen(world, engine::RenderSystem::ViewSize()));
    }
    // A drag from the red train that ends on nothing: its connector, still held.
    game::PathConnector* StartDrag() {
        game::PathConnector* made = nullptr;
        Train(0)
            .Object()
            .GetComponent<game::VehiclePathConnectorHandler>()
            ->OnPathConnectorSpawn.Subscribe([&made](game::PathConnector* c) { made = c; });
        Vec2 front = Train(0).FrontPosition();
        Pointer(Input::Kind::Down, front);
        Frame();
        // No Up follows, so the pointer is still down on return and the calling test has to
        // release it. The result is null if no connector was spawned.
        Pointer(Input::Kind::Move, front + Vec2{0, 1.5f});
        Frames(3);
        return made;
    }
    game::EndPointAnimatorHandler& EndsOf(const char* id) {
        // The loop only serves to take the first handler; an empty list falls through to the
        // throw, which fails the test.
        for (auto* track : engine::SceneManager::ActiveScene()
                               .FindRoot(std::string("Track ") + id)
                               ->GetComponents<game::EndPointAnimatorHandler>())
            return *track;
        throw std::runtime_error("no handler");
    }
};

TEST_F(EffectsTest, ATapShowsStartOnAStoppedTrainAndStopOnAMovingOne) {
    game::Train& red = Train(0);
    ASSERT_TRUE(red.IsMoving());
    // The train was moving, so this stops it, and the icon then shows Start: the opposite of what
    // the tap just did.
    red.ToggleMovement();
    Frame();
    EXPECT_EQ(State(Icons(red).Tap()->Icon()), "Start");
    red.ToggleMovement();
    Frame();
    EXPECT_EQ(State(Icons(red).Tap()->Icon()), "Stop");
}

// A connector that is deleted, then reused (a pool would), fires nothing of the train
// that dragged it before.
TEST_F(EffectsTest, ADeletedConnectorNoLongerReachesTheTrainThatDraggedIt) {
    game::PathConnector* connector = StartDrag();
    ASSERT_NE(connector, nullptr);
    engine::SceneObject* icon = Icons(Train(0)).Drag()->Icon();
    EXPECT_EQ(State(icon), "Hold");
    auto* outline = Train(0).EngineObject()->GetComponentInChildren<game::Outline>();
    EXPECT_TRUE(outline->Shown()) << "lit while dragging";
    // Other listeners may rightly stay on the connector, so the test asks for fewer than before,
    // not for none.
    size_t listeners = connector->OnPathConnected.SubscriberCount();
    // Raising the event alone leaves the connector object alive, so it can be raised on again
    // below, as a reused one would be.
    connector->OnDelete.Raise();
    EXPECT_EQ(State(icon), "Release");
    EXPECT_FALSE(outline->Shown());
    EXPECT_LT(connector->OnPathConnected.SubscriberCount(), listeners);
    // A listener left behind by the train would move its icon out of Release here.
    connector->OnPathConnected.Raise(connector);
    EXPECT_EQ(State(icon), "Release") << "no success for a route the train did not make";
    // Ends the press that StartDrag left open.
    Pointer(Input::Kind::Up, Train(0).FrontPosition());
    Frames(2);
}

// The gauge reads the carriage's carrier, also one put in after the start.
TEST_F(EffectsTest, TheGaugeFillsWithItsCarrierAndFollowsAReplacedOne) {
    game::TrainCarriage* carriage = Train(0).CarriageManager()->GetCarriage(0);
    auto* updater = carriage->Object().GetComponentInChildren<game::CarriageFillUpdater>();
    auto* fill = carriage->Object().GetComponentInChildren<game::CarriageFill>();
    ASSERT_TRUE(updater && fill);
    engine::SceneObject& rider = engine::SceneObject::Create("Rider");
    auto* passenger = &rider.AddComponent<game::Passenger>();
    auto& endless = carriage->Object().AddComponent<game::InfiniteVehiclePassengerCarrier>();
    endless.SetMaxPassenger(4);
    carriage->SetCarrier(&endless);
    // The updater picks up the new carrier during a frame, so this has to come before anyone
    // boards.
    Frame();
    EXPECT_EQ(updater->Carrier(), &endless);
    // The qualified name runs the base class's version even where the endless carrier overrides
    // it. The same passenger boards twice and counts twice: 2 of 4 places is a fill of 0.5.
    endless.VehiclePassengerCarrier::PassengerBoardedOnVehicle(passenger);
    endless.VehiclePassengerCarrier::PassengerBoardedOnVehicle(passenger);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    // The fill fraction is mapped onto fillRange, so one half lands on its midpoint.
    EXPECT_FLOAT_EQ(fill->TargetValue(), (fill->fillRange.Minimum + fill->fillRange.Maximum) / 2);
}

TEST_F(EffectsTest, ARouteGetsAPulseRefreshedFiveTimesASecondThatGoesWithItsTrain) {
    std::string error;
    auto script = engine::InputScript::Load(TRAMVALE_TESTS "/scenarios/level01_drag.jsonl", error);
    ASSERT_TRUE(script) << error;
    // The recorded drag is fed in by game time, so it plays while Until(7) steps the frames.
    engine::Engine::OnReadInput().Subscribe([&] { script->PushDue(engine::Time::GameTime()); });
    auto* drawer = Train(0).Object().GetComponent<game::VehiclePulseDrawer>();
    int spawned = 0;
    // Subscribed before the drag begins, so a surplus pulse for the connector would be counted
    // too.
    drawer->OnPulseSpawn.Subscribe([&] { ++spawned; });
    Until(7);
    EXPECT_EQ(spawned, 1) << "one for the target track, none for the connector";
    game::PulseEffect* pulse = drawer->Forward()->Instance();
    ASSERT_NE(pulse, nullptr);
    EXPECT_GT(drawer->Forward()->Points().Count(), 10);
    auto* refresh = Train(0).Object().GetComponent<game::SlowUpdate>();
    ASSERT_NE(refresh, nullptr);
    EXPECT_TRUE(refresh->IsRunning());
    // A fifth of a second is the shortest interval allowed; up to 0.02 s more is accepted.
    EXPECT_GE(refresh->UpdateTime, 0.2f);
    EXPECT_LE(refresh->UpdateTime, 0.22f);
    // Held apart from the train, because the drawer and its pointers go when the train is
    // destroyed.
    engine::ObjectRef<engine::SceneObject> pulseObject(&pulse->Object());
    engine::SceneObject::Destroy(Train(0).Object());
    Frame();
    // The pulse must outlive its train: had it been destroyed along with it, the pool would have
    // nothing to reuse.
    ASSERT_TRUE(pulseObject);
    EXPECT_FALSE(pulseObject->ActiveSelf()) << "handed back to its pool with its train";
    EXPECT_EQ(game::PulseEffect::ActivePulseEffect(), 0);
}

// Two of each at the ends, only the arrows turned; requests to the correct-exit mark
// are counted, the newest colours it, and a sender that is gone stops its arrow.
TEST_F(EffectsTest, TrackEndsCountTheirRequestsAndForgetVehiclesThatAreGone) {
    game::EndPointAnimatorHandler& ends = EndsOf("B");
    ASSERT_NE(ends.Correct(), nullptr);
    game::PathEndPoints& points = *ends.GetEndPoints();
    EXPECT_EQ(ends.Hover()->Left()->Object().transform.Position().XY(), points.LeftPosition().XY());
    EXPECT_EQ(ends.Hover()->Right()->Object().transform.Position().XY(),
              points.RightPosition().XY());
    EXPECT_EQ(ends.Hover()->Left()->Object().transform.Rotation().z, 0);
    EXPECT_NE(ends.Arrow()->Left()->Object().transform.Rotation().z, 0);
    game::Train& red = Train(0);
    game::Train& blue = Train(1);
    // The mark is selected by direction, so only trains going the same way share one. Otherwise
    // the count of 2 below could not be reached.
    ASSERT_EQ(red.MovementDirection(), blue.MovementDirection());
    game::ExitCorrect* mark = ends.Correct()->Select(red.MovementDirection());
    auto state = [](engine::Component* c) {
        return c->Object().GetComponent<engine::Animator>()->CurrentState();
    };
    // Alpha is set to 1 on the copy, so that only the colour is compared and not how far the mark
    // has faded.
    auto tint = [](engine::Component* c) {
        engine::Rgba t = c->Object().GetComponent<engine::SpriteRenderer>()->tint;
        return engine::Rgba{t.r, t.g, t.b, 1};
    };
    ends.PlayCorrect(red);
    ends.PlayCorrect(blue);
    EXPECT_EQ(mark->Requests(), 2u);
    EXPECT_EQ(tint(mark), game::ColorOf(game::ColorType::Blue));
    // Blue asked last and gave the mark its colour. With its request gone the colour falls back to
    // red, and the mark stays on until the last request is stopped.
    ends.StopCorrect(blue);
    EXPECT_EQ(tint(mark), game::ColorOf(game::ColorType::Red));
    EXPECT_EQ(state(mark), "Start");
    ends.StopCorrect(red);
    EXPECT_EQ(state(mark), "Stop");

    // The trains of the level may be coming in to this end themselves.
    game::IncomingArrow* arrow = ends.Arrow()->Select(red.MovementDirection());
    // Red may already be a sender. Taking it out first makes the count below that of the other
    // senders alone.
    ends.StopIncomingArrow(red);
    size_t others = arrow->Senders();
    ends.PlayIncomingArrow(red);
    // Asking again from the same train must not count twice, or one stop would leave the arrow
    // showing.
    ends.PlayIncomingArrow(red);
    EXPECT_EQ(arrow->Senders(), others + 1);
    EXPECT_EQ(state(arrow), "Start");
    engine::SceneObject::Destroy(red.Object());
    Frames(2);
    EXPECT_EQ(arrow->Senders(), others) << "the wreck left no request behind";
    // Another train coming in keeps the arrow up, so the end state can be expected only when no
    // sender is left.
    if (others == 0) {
        EXPECT_EQ(state(arrow), "End");
    }
}

// A quarter speed for a second of real time, full speed a second later; never over a
// pause, and never into the next scene.
TEST_F(EffectsTest, ACrashSlowsTheGameForAMomentButNeverAPauseOrTheNextScene) {
    struct Case {
        const char* what;
        bool paused;
        bool leave;
    };
    for (Case c : {Case{"played out", false, false}, Case{"while paused", true, false},
                   Case{"left mid-way", false, true}}) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh engine, since a pause, a scene change or a changed time scale
        // would carry over. SetUp then loads the two trains again.
        RestartEngine();
        SetUp();
        if (c.paused) game::GamePauseManager::SetGamePaused(true);
        // Reports the crash directly, so no collision has to be staged.
        game::LevelManager::Instance()->VehicleCrashed(Train(0));
        Frame();
        if (c.paused) {
            EXPECT_EQ(engine::Time::TimeScale(), 0) << "the pause holds";
            continue;
        }
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.25f);
        if (c.leave) {
            // Goes to a scene from the SceneTable, which is why SetUp registers the whole table
            // besides its own scene.
            engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(1));
            Frames(2);
            EXPECT_EQ(engine::Time::TimeScale(), 1) << "no slow motion in the next scene";
            continue;
        }
        // Frames counts real time here: at quarter speed these 60 frames advance game time by only
        // about a quarter of a second, so Until would run far too long.
        Frames(60);  // a second of real time
        // A tenth of a second into the recovery, the scale must lie strictly between a quarter and
        // one.
        Frames(6);
        EXPECT_GT(engine::Time::TimeScale(), 0.25f);
        EXPECT_LT(engine::Time::TimeScale(), 1);
        // With the frames before, this makes 127, about 2.1 s, which is past both the slow second
        // and the recovery.
        Frames(60);
        EXPECT_EQ(engine::Time::TimeScale(), 1);
    }
}

class ShadowTest : public testing_support::EngineFixture {
protected:
    // A 1 x 0.5 box turned by `degrees`, with its shadow, after its first frame.
    game::Shadow& Make(float degrees, bool collider = true) {
        engine::SceneObject& parent = engine::SceneObject::Create("Part");
        parent.transform.SetRotation(engine::Quat::Euler(degrees));
        // Sized before the shadow exists, so the shadow's first look at its parent already finds
        // the final box.
        if (collider) parent.AddComponent<engine::BoxCollider2D>().size = {1, 0.5f};
        engine::SceneObject& child = engine::SceneObject::Create("Shadow", &parent);
        child.AddComponent<engine::MeshRenderer>();
        auto& shadow = child.AddComponent<game::Shadow>();
        Frame();
        return shadow;
    }
};

TEST_F(ShadowTest, TheEdgeCrossesTheBoxAgainstTheLightAndTurnsWithIt) {
    LoadScene(1);
    Frame();
    game::Shadow& flat = Make(0);
    const engine::Vec3* v = flat.Vertices();
    ASSERT_NE(v, nullptr);
    // theta = -135 degrees: (-0.707 w, -0.707 h) clamped to 48 % of each side.
    EXPECT_NEAR(v[1].x, -0.48f, 1e-4f);
    // The height is 0.5, so -0.707 * 0.5 = -0.354 is cut to -0.24.
    EXPECT_NEAR(v[1].y, -0.48f * 0.5f, 1e-4f);
    EXPECT_GT(v[3].x, v[1].x) << "pulled away from the light, down and to the right";
    EXPECT_LT(v[3].y, v[1].y);
    game::Shadow& turned = Make(180);
    for (int i = 0; i < 2; ++i) {
        engine::Vec3 a = flat.Object().transform.TransformPoint(flat.Vertices()[i]);
        // A half turn lays the box over itself, so the edge must stay put in the world with its
        // two ends exchanged: i ^ 1 pairs corner 0 with 1 and 1 with 0.
        engine::Vec3 b = turned.Object().transform.TransformPoint(turned.Vertices()[i ^ 1]);
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
    }
}

TEST_F(ShadowTest, AShadowWithoutBoxSwitchesOffAndOneOfNoSizeKeepsItsQuad) {
    LoadScene(1);
    Frame();
    game::Shadow& lone = Make(0, false);
    // The parent has no box to take a size from, so the shadow switches its own object off.
    EXPECT_FALSE(lone.Object().ActiveSelf());
    engine::OffscreenTarget target(64, 64);  // shadows keep up only where they may be drawn
    game::Shadow& growing = Make(30);
    engine::Vec3 before = growing.Vertices()[3];
    // With no width or height the edge cannot be computed. The shadow must keep the corners it
    // had, so the comparison with the earlier x is exact.
    growing.Object().Parent()->transform.SetLocalScale({0, 0, 1});
    Frames(3);
    EXPECT_FALSE(std::isnan(growing.Vertices()[3].x));
    EXPECT_EQ(growing.Vertices()[3].x, before.x);
}

// A layer changer moves the vehicle's drawing layer: its shadow goes along, just below
// it, and is hidden when the changer says so.
TEST_F(ShadowTest, TheShadowFollowsItsVehiclesLayerChanger) {
    LoadScene(1);
    Frame();
    engine::SceneObject& part = engine::SceneObject::Create("Part");
    part.AddComponent<engine::BoxCollider2D>().size = {1, 0.5f};
    auto& changer = part.AddComponent<game::VehicleLayerChanger>();
    engine::SceneObject& child = engine::SceneObject::Create("Shadow", &part);
    auto& renderer = child.AddComponent<engine::MeshRenderer>();
    // This layer applies until the changer has been given its first values.
    child.AddComponent<game::Shadow>().defaultSortingLayer = 30;
    Frame();
    EXPECT_EQ(renderer.sortingLayer, 30) << "nothing applied yet: the scene's layer";
    changer.SetRenderingProperties(45, 3, true);
    Frame();
    EXPECT_EQ(renderer.sortingLayer, 45);
    // One less than the vehicle's order of 3, so the shadow is drawn beneath it on the same layer.
    EXPECT_EQ(renderer.sortingOrder, 2);
    EXPECT_TRUE(renderer.Enabled());
    changer.SetRenderingProperties(45, 3, false);
    Frame();
    EXPECT_FALSE(renderer.Enabled());
}

// The material is the run's: a new run makes it afresh, half clear.
TEST_F(ShadowTest, TheSharedMaterialIsTheRunsAndComesBackAfterAReset) {
    const engine::Material* first = &game::Shadow::SharedMaterial();
    EXPECT_FLOAT_EQ(first->color.a, game::Shadow::kShadowAlpha);
    game::GameStatics::Reset();
    // Only the value is compared. The first pointer may no longer be valid after the reset, and a
    // new material could even land at the same address.
    EXPECT_FLOAT_EQ(game::Shadow::SharedMaterial().color.a, game::Shadow::kShadowAlpha);
}

class WeatherTest : public testing_support::EngineFixture {
protected:
    // Leaves the first frame to the caller, so fields set after this call, such as prewarm, still
    // count when the effects start.
    game::EnvironmentEffects& Environment(float angle) {
        engine::SceneObject& root = engine::SceneObject::Create("Environment");
        auto& env = root.AddComponent<game::EnvironmentEffects>();
        env.spawnAngle = angle;
        env.cloudSystem.cloudTemplate = &game::EffectTemplates::CloudOf();
        env.cloudSystem.sprites = {"cloud1"};
        return env;
    }
};

TEST_F(WeatherTest, ThingsComeFromTheSpawnAngleAndACloudLastsItsDistance) {
    LoadScene(1);
    Frame();
    game::EnvironmentEffects& env = Environment(0);
    // Angle 0 lies on the +X side of the circle, so things move back towards the centre, along -X.
    // The sign of the zero does not matter, as -0.0 equals 0.
    EXPECT_EQ(env.CalculateMovementDirection(), (Vec2{-1, -0.0f}));
    EXPECT_NEAR(env.GetPointOnSpawnCircle(0).x, 30, 1e-4f);
    game::Cloud* cloud = game::SpawnManager::Spawn(game::EffectTemplates::CloudOf(), Vec2{});
    cloud->LifetimeDistance = 60;
    cloud->Speed = 1;
    engine::ObjectRef<engine::SceneObject> object(&cloud->Object());
    // At speed 1 the cloud has covered 59 of its 60 units after these frames; two more seconds
    // take it to 61.
    Frames(59 * 60);
    EXPECT_TRUE(object->ActiveSelf());
    Frames(2 * 60);
    EXPECT_FALSE(object->ActiveSelf()) << "despawned after 60 s at speed 1";
}

// A reused cloud takes its size from the template, never from its last life; a spawn
// range down to 0 neither hangs the prewarm nor spawns every frame.
TEST_F(WeatherTest, PooledCloudsDoNotGrowAndAZeroSpawnRangeIsBounded) {
    LoadScene(1);
    Frame();
    game::EnvironmentEffects& env = Environment(90);
    game::CloudSystem& clouds = env.cloudSystem;
    clouds.randomiseSize = true;
    clouds.size = {2, 3};
    clouds.spawnRange = {0, 0};
    env.prewarm = true;
    Frame();
    // With no time between spawns, a prewarm that fills a span of time would never reach its end,
    // so the number of clouds is what stops it.
    EXPECT_EQ(clouds.PrewarmCount(), game::CloudSystem::kMostPrewarmClouds);
    for (int round = 0; round < 5; ++round) {
        game::Cloud* cloud = clouds.CreateCloud();
        ASSERT_NE(cloud, nullptr);
        // The top of the size range. If a new life multiplied the scale left by the last one, even
        // the smallest factor of 2 would reach 4 on the second life.
        EXPECT_LE(cloud->Object().transform.LocalScale().x, 3.0f);
        // Puts the cloud back in the pool, so the next round can receive a used one.
        game::SpawnManager::Despawn(&cloud->Object());
        Frame();
    }
    int before =
        static_cast<int>(engine::SceneManager::ActiveScene().FindRoot("Environment")->ChildCount());
    // Three frames are 0.05 s, half the shortest gap between spawns, so one cloud at most can fall
    // due; one per frame would add three.
    Frames(3);
    int after =
        static_cast<int>(engine::SceneManager::ActiveScene().FindRoot("Environment")->ChildCount());
    EXPECT_LE(after - before, 1) << "at most one new cloud a tenth of a second";
}

TEST(CrashEffectTest, TheZoomedCameraStaysInsideItsLimits) {
    game::CrashEffect crash;
    // The limits reach this far to either side of the centre: x from -10 to 10, y from -6 to 6. At
    // size 8 the view reaches 8 up and about 14.2 sideways, more than both, which leaves the
    // camera no room to move.
    crash.Limit = {10, 6};
    // A crash at (20, 0) with the camera at size 5, zoomed in by 0.2, on 16:9.
    Vec2 at = crash.Target({20, 0}, 5 * 0.8f, 16.0f / 9.0f);
    // The size is half the view's height: 5 * 0.8 = 4, so half the width is about 7.11 and the
    // camera can go no further than 10 - 7.11 = 2.89.
    EXPECT_NEAR(at.x, 10 - 4 * 16.0f / 9.0f, 1e-4f);
    EXPECT_EQ(at.y, 0);
    // A view wider than the limits: the camera stays at the centre, whatever the side.
    EXPECT_EQ(crash.Target({-20, 9}, 8, 16.0f / 9.0f), (Vec2{0, 0}));
}

}  // namespace
