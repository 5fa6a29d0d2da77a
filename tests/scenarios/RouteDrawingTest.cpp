// Taps and drags played on a real level, as a player's finger would.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/pool/Pool.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameLayers.h"
#include "game/launch/RunReport.h"
#include "game/level/SceneLoader.h"
#include "game/level/TrainSpawner.h"
#include "game/routes/EndPointAnimator.h"
#include "game/routes/PathConnector.h"
#include "game/routes/VehiclePathConnectorHandler.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/SceneTable.h"
#include "game/templates/RouteTemplates.h"
#include "game/track/LevelTrack.h"
#include "game/track/PathLineDrawer.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"
#include "game/vehicles/VehicleInputHandler.h"
#include "game/vehicles/VehicleMovement.h"
#include "game/vehicles/VehicleTapHandler.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::Vec2;

// Plays levels frame by frame and reads back the red train's path, its tap state and the connector
// that a drag spawns. World positions are turned into screen positions and pushed as pointer
// events, and the frames stepped afterwards let the game act on them. SetUp loads the first level;
// a test that needs another scene, or several fresh runs, restarts the engine and loads again.
// Objects and subscriptions from before a restart must not be used after it, which is why the red
// train is looked up on each use.
class RouteDrawingTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadLevelOne();
    }
    static void LoadLevelOne() {
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
        // Levels count from 0 here, so this is the first one. The scene table must be registered
        // before the load, and no frame is run yet: the tests step the first ones themselves.
        engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(0));
    }
    // Plays `level` instead, on a fresh engine.
    void Play(const game::LevelData& level) {
        RestartEngine();
        game::GameLayers::ConfigurePhysics();
        // The level is captured by value, so the builder keeps its own copy and doesn't depend on
        // how long the caller's level lives.
        engine::SceneManager::Register(
            50, "Test", [level](engine::Scene&) { game::LevelSceneBuilder::Build(level); });
        engine::SceneManager::LoadScene(50);
        Frame();
    }
    // Two points make a straight track; all other values are fixed, so tracks built here differ
    // only in id and ends.
    static game::TrackData Straight(std::string id, Vec2 from, Vec2 to) {
        return {std::move(id),           {from, to},  std::nullopt, false,
                std::pair{0.05f, 0.95f}, std::nullopt};
    }
    // The connector of the red train's next drag.
    game::PathConnector*& NextConnector() {
        // Cleared first so that a connector from an earlier drag can't pass for the new one. Call
        // this before the drag: the returned reference is to the fixture's own pointer, which
        // stays null until the train spawns a connector and is then filled in by the subscription.
        connector = nullptr;
        Red()
            .Object()
            .GetComponent<game::VehiclePathConnectorHandler>()
            ->OnPathConnectorSpawn.Subscribe([this](game::PathConnector* c) { connector = c; });
        return connector;
    }
    // Needs a train to have spawned, so tests run the level for a while before the first call.
    game::Train& Red() { return *game::TrainSpawner::Instance()->Spawned()[0]; }
    // Gives the track's id, "connector" for a path whose object carries no LevelTrack, or "none"
    // for a train on no path.
    std::string TrackOf(game::Train& train) {
        auto* id = train.CurrentPath()
                       ? train.CurrentPath()->Object().GetComponent<game::LevelTrack>()
                       : nullptr;
        return id ? id->Id : train.CurrentPath() ? "connector" : "none";
    }
    static void Pointer(Input::Kind kind, Vec2 world) {
        Input::Push(kind,
                    engine::Camera::Main()->WorldToScreen(world, engine::RenderSystem::ViewSize()));
    }
    // Takes a point in game time, not a duration; a time already passed runs no frame. The small
    // tolerance keeps a rounding error in the summed frame times from costing one frame more. Game
    // time has to be advancing, or the loop doesn't end.
    void Until(double t) {
        while (engine::Time::GameTime() + 1e-6 < t) Frame();
    }
    // Down on the train, then a move of `pixels` toward `to` in one frame, holding there.
    void DragFromTrain(Vec2 to) {
        // Taken once, so the press and the first move are measured from the same point although
        // the train may run on between frames.
        Vec2 front = Red().FrontPosition();
        Pointer(Input::Kind::Down, front);
        Frame();
        // A first step of 1.2 world units in the direction of the target, then the jump to the
        // target itself a frame later. The pointer is still down on return: the caller pushes the
        // Up that ends the drag.
        Pointer(Input::Kind::Move, front + (to - front).Normalized() * 1.2f);
        Frame();
        Pointer(Input::Kind::Move, to);
        Frames(15);
    }

    game::PathConnector* connector = nullptr;
};

TEST_F(RouteDrawingTest, AScriptedDragTakesTheTrainOverAConnectorOntoTheOtherTrack) {
    std::string error;
    auto script = engine::InputScript::Load(TRAMVALE_TESTS "/scenarios/level01_drag.jsonl", error);
    ASSERT_TRUE(script) << error;
    // The script's events are pushed while the engine reads its input, each once game time has
    // reached it, so they arrive the way live input would.
    engine::Engine::OnReadInput().Subscribe([&] { script->PushDue(engine::Time::GameTime()); });
    std::vector<std::string> tracks;
    // Recording starts after a second, so the first entry in the list is the turn onto the
    // connector and not the path the train was given on entering.
    Until(1);
    Red().Movement()->OnCurrentPathChange.Subscribe(
        [&](game::Path*) { tracks.push_back(TrackOf(Red())); });
    Until(12);
    EXPECT_EQ(TrackOf(Red()), "B");
    ASSERT_GE(tracks.size(), 2u);
    EXPECT_EQ(tracks[0], "connector") << "the engine turns at once";
    EXPECT_EQ(tracks.back(), "B");
    // Compares the path objects themselves, so a carriage left on the connector or on track A
    // fails even though the engine is on B.
    for (int i = 0; i < Red().CarriageManager()->CarriageCount(); ++i)
        EXPECT_EQ(Red().CarriageManager()->GetCarriage(i)->Movement()->CurrentPath(),
                  Red().CurrentPath())
            << "every carriage followed";
}

// A flick from the red train that ends before it reaches track B: the drag is over when
// the finger is up, however quickly, and a later tap elsewhere routes nothing.
TEST_F(RouteDrawingTest, AQuickFlickLeavesNoDragBehind) {
    struct Case {
        const char* what;
        bool liftWithTheMove;
    };
    for (Case c : {Case{"lifted in the frame of the move", true},
                   Case{"lifted a frame after the move", false}}) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        LoadLevelOne();
        std::vector<std::string> tracks;
        // An ObjectRef instead of a plain pointer, because the test asks afterwards whether the
        // connector is gone; Get() then gives null. It hides the fixture's member of the same
        // name.
        engine::ObjectRef<game::PathConnector> connector;
        int drags = 0;
        Until(1);
        Red().Movement()->OnCurrentPathChange.Subscribe(
            [&](game::Path*) { tracks.push_back(TrackOf(Red())); });
        Red()
            .Object()
            .GetComponent<game::VehiclePathConnectorHandler>()
            ->OnPathConnectorSpawn.Subscribe([&](game::PathConnector* made) {
                ++drags;
                connector = made;
            });
        Until(6.0);
        // A fixed world position, where the red train is expected at six seconds. The drag count
        // checked below would be 0 if the press missed it.
        Pointer(Input::Kind::Down, {-3.0f, -1.7f});
        Until(6.05);
        Pointer(Input::Kind::Move, {-2.4f, -1.3f});
        // Without this frame the move and the lift are both waiting in the input when the next
        // frame runs, which is the quickest flick possible.
        if (!c.liftWithTheMove) Frame();
        Pointer(Input::Kind::Up, {-2.4f, -1.3f});
        Frames(3);
        EXPECT_EQ(drags, 1) << "it was a drag";
        EXPECT_EQ(connector.Get(), nullptr) << "and it is over";
        // Copied before the later tap, so the comparison at the end shows only changes made since
        // the flick ended.
        std::vector<std::string> before = tracks;
        Until(9.0);
        Pointer(Input::Kind::Down, {0.0f, 1.5f});  // near track B, nothing to touch there
        Until(9.05);
        Pointer(Input::Kind::Up, {0.0f, 1.5f});
        Until(10);
        EXPECT_EQ(tracks, before) << "the tap made no route";
        EXPECT_EQ(TrackOf(Red()), "A");
    }
}

// A train that starts from its track's end travels it backward, and so it joins another
// track: the approach is tested against the way the train will run there, also for a
// route drawn from the connector it is on.
TEST_F(RouteDrawingTest, ATrainTravellingBackwardConnectsAndCarriesOnBackward) {
    RestartEngine();
    game::GameLayers::ConfigurePhysics();
    engine::SceneManager::Register(50, "FromEnd", [](engine::Scene&) {
        game::LevelSceneBuilder::BuildFromFile(TRAMVALE_TESTS "/scenarios/from_end.json", true);
    });
    engine::SceneManager::LoadScene(50);
    Until(3);
    // The rest of the test means nothing for a train running forward, so it stops here if the
    // level changes.
    ASSERT_EQ(Red().MovementDirection(), game::Direction::Backward);
    game::PathConnector*& dragged = NextConnector();
    int connected = 0;
    // Three units to the left, which is ahead for this train, and then at height 2, where track B
    // runs.
    Vec2 join = Red().FrontPosition() + Vec2{-3, 0};
    join.y = 2;
    DragFromTrain(join);
    ASSERT_NE(dragged, nullptr);
    // Subscribed between drag and release: the connector doesn't exist before the drag, and
    // connecting happens on the release.
    dragged->OnPathConnected.Subscribe([&](game::PathConnector*) { ++connected; });
    ASSERT_NE(dragged->SnappedPath(), nullptr) << "track B is under the finger";
    Pointer(Input::Kind::Up, join);
    Frames(3);
    EXPECT_EQ(connected, 1);
    // Long enough for the train to turn onto the connector and short enough that it hasn't left
    // it, which the next line confirms.
    Frames(20);
    ASSERT_EQ(TrackOf(Red()), "connector");
    // From the connector: the new route leaves where it joins B, the way the train runs.
    game::PathConnector*& again = NextConnector();
    Vec2 back{Red().FrontPosition().x - 5, -2};
    DragFromTrain(back);
    ASSERT_NE(again, nullptr);
    EXPECT_LT(again->GetDirection().x, -0.9f) << "heading on along B, toward its start";
    game::Path* snapped = again->SnappedPath();
    EXPECT_EQ(snapped ? snapped->Object().GetComponent<game::LevelTrack>()->Id : "none", "A");
    Pointer(Input::Kind::Up, back);
    Until(9);
    EXPECT_EQ(TrackOf(Red()), "A");
    // Being on A isn't enough: a train that had turned round or stopped there would pass. Half a
    // second later its x must be smaller.
    float x = Red().Position().x;
    Frames(30);
    EXPECT_LT(Red().Position().x, x) << "still on its way toward the start";
}

// A finger beside or behind the train is aimed at the 90 degree limit on the finger's side;
// onto a track running alongside, that approach is square to the track, which the limit
// allows. At every heading, also trains heading left.
TEST_F(RouteDrawingTest, AnAimSquareOntoAParallelTrackJoinsItBesideTheTrain) {
    // Covers 24 headings, from 0 to 345 degrees, each on a newly built level.
    for (float heading = 0; heading < 360; heading += 15) {
        SCOPED_TRACE("heading " + std::to_string(heading));
        float radians = heading * std::numbers::pi_v<float> / 180;
        // The second vector is the first turned 90 degrees anticlockwise: heading 0 gives along
        // (1, 0) and left (0, 1), heading 90 gives along (0, 1) and left (-1, 0).
        Vec2 along{std::cos(radians), std::sin(radians)}, left{-along.y, along.x};
        game::LevelData level;
        level.spawnDelay = {0, 0};
        // Both tracks are 16 units long and run the same way, with B shifted 3 units to the left
        // of A.
        level.tracks = {Straight("A", along * -8, along * 8),
                        Straight("B", along * -8 + left * 3, along * 8 + left * 3)};
        level.trains = {{game::ColorType::Red, "A", game::SpawnEnd::Start, 1, 1, true}};
        Play(level);
        Until(3);
        game::PathConnector*& dragged = NextConnector();
        // The target lies 3 units straight to the side of the train's front, with no part of it
        // along the track, so the aim is at exactly 90 degrees.
        DragFromTrain(Red().FrontPosition() + left * 3);
        ASSERT_NE(dragged, nullptr);
        game::Path* snapped = dragged->SnappedPath();
        EXPECT_EQ(snapped ? snapped->Object().GetComponent<game::LevelTrack>()->Id : "none", "B");
        // From the connector's start to the point where it meets B. The dot product with the
        // heading measures how far that point lies ahead or behind: about 0 for a square join,
        // while one that slid 1 unit ahead would give 1.
        Vec2 toJoin =
            dragged->SnappedPathHitPoint().XY() - dragged->Object().transform.Position().XY();
        EXPECT_NEAR(Vec2::Dot(toJoin, along), 0, 0.2f) << "beside the train, not slid ahead";
    }
}

TEST_F(RouteDrawingTest, AHeldPressTogglesTheTrainAndAStoppedTrainSetsOffAgain) {
    Until(4);
    ASSERT_TRUE(Red().IsMoving());
    Vec2 at = Red().Position();
    Pointer(Input::Kind::Down, at);
    Frames(20);  // a third of a second, still
    EXPECT_FALSE(Red().IsMoving()) << "held still for 0.25 s: a tap";
    Pointer(Input::Kind::Up, at);
    // The release comes after the hold has already counted as a tap, so these frames would show a
    // second toggle setting the train off again.
    Frames(5);
    EXPECT_FALSE(Red().IsMoving()) << "one tap, one toggle";
    // The animator sits on the engine's own object, not on the object that carries the train.
    auto* animator = Red().EngineObject()->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentState(), "Stop");
    auto* tap = Red().Object().GetComponent<game::VehicleTapHandler>();
    // The wait is counted from now, some frames after the train stopped, so it is sure to outlast
    // the threshold.
    Until(engine::Time::GameTime() + game::VehicleTapHandler::kAngryThreshold + 0.1);
    EXPECT_TRUE(Red().IsMoving());
    EXPECT_TRUE(tap->IsAngry());
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(RouteDrawingTest, DraggingOntoItsOwnTrackOrNowhereMakesNoRoute) {
    Until(5);
    // Three units ahead on the track the train is already on; the drag then aims 0.2 beside it,
    // close enough to still mean that track.
    Vec2 ahead = Red().Position() + Red().ForwardDirection() * 3;
    DragFromTrain(ahead + Vec2{0, 0.2f});  // its own track
    EXPECT_EQ(TrackOf(Red()), "A");
    Pointer(Input::Kind::Up, ahead);
    Frames(3);
    EXPECT_EQ(TrackOf(Red()), "A");
    size_t pooled = engine::Pool::InactiveCount(game::RouteTemplates::ConnectorTrack());
    EXPECT_EQ(pooled, 1u) << "the unused connector track went back to its pool";
}

TEST_F(RouteDrawingTest, AVehicleInTheWayBlocksTheRouteAndTurnsTheLineWhite) {
    Until(5);
    Vec2 join{Red().Position().x + 4, 2.6f};
    // Something of the vehicles' layer halfway between.
    engine::SceneObject& blocker = engine::SceneObject::Create("Blocker");
    blocker.SetLayer(game::GameLayers::Vehicle);
    blocker.transform.SetPosition(Vec2::Lerp(Red().FrontPosition(), join, 0.5f));
    blocker.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    game::PathConnector* connector = nullptr;
    Red()
        .Object()
        .GetComponent<game::VehiclePathConnectorHandler>()
        ->OnPathConnectorSpawn.Subscribe([&](game::PathConnector* c) { connector = c; });
    DragFromTrain(join);
    ASSERT_NE(connector, nullptr);
    ASSERT_NE(connector->SnappedPath(), nullptr);
    // A blocked route keeps its snapped path, so both hold at once. Code that needs a usable route
    // has to ask for both; the release below must connect nothing.
    EXPECT_TRUE(connector->SnappedPathBlocked());
    auto lines = connector->Object().GetComponentInChildren<game::PathLineDrawer>(true);
    ASSERT_NE(lines, nullptr);
    auto* line = lines->Object().GetComponent<engine::LineRenderer>();
    EXPECT_EQ(line->startColor, (engine::Rgba{1, 1, 1, 1}));
    EXPECT_EQ(line->material, engine::LineMaterial::Dashed);
    int connected = 0;
    // Counting the event as well as checking the track tells a refused route from one that was
    // connected but not yet travelled.
    connector->OnPathConnected.Subscribe([&](game::PathConnector*) { ++connected; });
    Pointer(Input::Kind::Up, join);
    Frames(3);
    EXPECT_EQ(connected, 0);
    EXPECT_EQ(TrackOf(Red()), "A");
}

TEST_F(RouteDrawingTest, TheSnappedTrackEndHoversWhileTheDragLastsAndArrowsMarkTheEntry) {
    Frames(2);
    auto* upper = engine::SceneManager::ActiveScene()
                      .FindRoot("Track B")
                      ->GetComponent<game::EndPointAnimator>();
    auto* lower = engine::SceneManager::ActiveScene()
                      .FindRoot("Track A")
                      ->GetComponent<game::EndPointAnimator>();
    ASSERT_TRUE(upper && lower);
    EXPECT_TRUE(lower->ShowsArrow()) << "the red train comes in on A";
    Until(5);
    EXPECT_FALSE(lower->ShowsArrow()) << "gone once it has entered";
    // Ends close to track B, 4 units ahead of the train, so that B is the track the drag snaps to
    // and its end is the one that hovers.
    DragFromTrain({Red().Position().x + 4, 2.6f});
    EXPECT_TRUE(upper->Hovered());
    Pointer(Input::Kind::Up, {Red().Position().x + 4, 2.6f});
    Frames(3);
    EXPECT_FALSE(upper->Hovered()) << "the drag is over";
}

// The interface sees the pointer first: a press on a button over the running red train
// clicks the button, and neither a tap, a hold nor a drag begun there reaches the train.
// Without the button the same press does reach it, so the press is aimed right.
TEST_F(RouteDrawingTest, APressOnAButtonOverTheTrainIsTheButtonsAlone) {
    struct Case {
        const char* what;
        bool button;
        int heldFrames;
        Vec2 moveBy;  // pixels, right after the press
        // What the press must lead to: the counts are exact, so a press that reaches both the
        // button and the train fails.
        int clicks, taps, drags;
        bool moving;
    };
    // The last two rows repeat the press without a button and expect the tap or drag to arrive.
    // They show that the zeros in the rows above are the button's doing and not a press that
    // missed the train.
    const Case cases[] = {
        {"a tap on the button", true, 2, {}, 1, 0, 0, true},
        {"held on the button past a tap's time", true, 30, {}, 1, 0, 0, true},
        {"dragged from the button across the train", true, 20, {200, 0}, 0, 0, 0, true},
        {"a tap without the button", false, 2, {}, 0, 1, 0, false},
        {"a drag without the button", false, 20, {200, 0}, 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        LoadLevelOne();
        Until(4);
        ASSERT_TRUE(Red().IsMoving());
        // Worked out once in pixels, so the button and the press use the same point even though
        // the train moves on.
        Vec2 at = engine::Camera::Main()->WorldToScreen(Red().Position(),
                                                        engine::RenderSystem::ViewSize());
        int clicks = 0, taps = 0, drags = 0;
        if (c.button) {
            engine::UiLayoutData layout;
            layout.name = "over_the_train";
            layout.referenceSize = engine::RenderSystem::ViewSize();  // units are pixels
            engine::UiElementData button;
            button.id = "button";
            // With both anchors on one corner the offset is a plain position, which puts the
            // button at the point of the press.
            button.anchorMin = button.anchorMax = {0, 0};
            button.offset = at;
            // The 200 pixel drag is longer than the button is wide, so the lift falls outside it
            // and no click is expected.
            button.size = {120, 120};
            button.image.emplace();
            // The element gets its Button component from this; the lookup below uses the result
            // without a null check.
            button.button.emplace();
            layout.elements.push_back(button);
            engine::Canvas& canvas = engine::UiBuilder::Build(layout, engine::AnimatorLibrary{});
            canvas.Object().GetComponentInChildren<engine::Button>()->OnClick.Subscribe(
                [&] { ++clicks; });
        }
        auto* input = Red().Object().GetComponent<game::VehicleInputHandler>();
        input->OnTap.Subscribe([&] { ++taps; });
        input->OnDrag.Subscribe([&] { ++drags; });
        Input::Push(Input::Kind::Down, at);
        Frame();
        // The tap cases push no move at all, so nothing but the time held can decide what the
        // press becomes.
        if (c.moveBy != Vec2{}) Input::Push(Input::Kind::Move, at + c.moveBy);
        // At 60 frames a second, 30 frames are half a second, past the 0.25 s at which a still
        // hold counts as a tap; 2 frames are a short tap.
        Frames(c.heldFrames);
        Input::Push(Input::Kind::Up, at + c.moveBy);
        // Another second, so that a tap or drag reported late is still counted.
        Until(engine::Time::GameTime() + 1);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(taps, c.taps);
        EXPECT_EQ(drags, c.drags);
        // The train's state tells more than the events: the tap without a button must stop it,
        // while in the other rows it must still be running.
        EXPECT_EQ(game::RunReport::Collect()["trains"][0]["moving"], c.moving);
    }
}

}  // namespace
