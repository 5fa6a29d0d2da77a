// Trains driving on real tracks: loop-backs and track changes through the path queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/curve/BezierPath.h"
#include "engine/time/Time.h"
#include "game/track/OptimizedPath.h"
#include "game/track/PathConstructor.h"
#include "game/vehicles/TrainCarriage.h"
#include "game/vehicles/TrainCarriagePathQueue.h"
#include "game/vehicles/TrainPathQueue.h"
#include "game/vehicles/VehicleDetection.h"
#include "game/vehicles/VehicleReachedEndPoint.h"
#include "game/vehicles/VehicleReachedStartPoint.h"
#include "support/TrackFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Adds to the track fixture a view of a train as a list of parts, and a pair of standing trains
// for the detection tests.
class TrainTest : public testing_support::TrackFixture {
protected:
    // The engine is at index 0 and carriage n at index n, so parts[i] matches GetCarriage(i - 1).
    std::vector<engine::SceneObject*> Parts(game::Train& train) {
        std::vector<engine::SceneObject*> parts{train.EngineObject()};
        for (int i = 0; i < train.CarriageManager()->CarriageCount(); ++i)
            parts.push_back(&train.CarriageManager()->GetCarriage(i)->Object());
        return parts;
    }
    // Two stopped trains on one track, the first looking ahead.
    struct Lookout {
        // Holds references only; the trains belong to the scene, and detection is the component on
        // the looker.
        game::Train& looker;
        game::Train& other;
        game::VehicleDetection& detection;
    };
    // Both trains stand still so that a detection can change only because the test moves the other
    // train or the track. The tests place the other train themselves through its transform.
    Lookout StoppedPair(game::Path& track) {
        game::Train& looker = SpawnTrain(track, 0);
        game::Train& other = SpawnTrain(track, 0, game::ColorType::Blue);
        looker.StopMoving();
        other.StopMoving();
        Frame();
        return {looker, other, *looker.Object().GetComponent<game::VehicleDetection>()};
    }
    // Where along x the farthest probe of a train on a straight track stands.
    static float FarthestProbeX(const Lookout& l, game::Path& track) {
        // Turns the looker's point index into a distance along the track, adds the search distance
        // and reads the point there. Only x is returned, which is enough for a track that runs
        // along x.
        game::PathPoints& points = track.GetPathPoints();
        float at = points.ConvertIndexToDistance(l.looker.Movement()->CurrentPathPointIndex());
        return points.GetPointAtDistance(at + l.detection.searchDistance).x;
    }
};

// The track begins at x = -6 and the row extends behind that point, one spacing per carriage. Only
// the third carriage may be marked as last.
TEST_F(TrainTest, CarriagesStartInARowBehindTheEngine) {
    game::Path& track = MakeTrack({{-6, 0}, {6, 0}});
    game::Train& train = SpawnTrain(track, 3);
    Frame();
    auto parts = Parts(train);
    ASSERT_EQ(parts.size(), 4u);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(parts[i]->Name(), "Carriage " + std::to_string(i));
        EXPECT_NEAR(parts[i]->transform.Position().x,
                    -6 - game::TrainTemplates::kCarriageSpacing * i, 1e-3);
        EXPECT_EQ(train.CarriageManager()->GetCarriage(i - 1)->IsLast, i == 3);
    }
}

TEST_F(TrainTest, ATrainLoopsBackAndItsCarriagesReformBehindTheEngine) {
    game::Path& track = MakeTrack({{-6, 0}, {6, 0}});
    game::Train& train = SpawnTrain(track, 3);
    int loops = 0;
    train.OnLoopCompleted().Subscribe([&] { ++loops; });
    // Lower than any x on the track, so the first sample replaces it.
    float farthest = -100;
    // Stops on the frame the loop is reported, so the position checked below is the one right
    // after the jump. The 20 s limit keeps a train that never loops from hanging the test.
    for (int frame = 0; frame < 60 * 20 && loops == 0; ++frame) {
        farthest = std::max(farthest, train.Position().x);
        Frame();
    }
    ASSERT_EQ(loops, 1);
    EXPECT_GT(farthest, 5) << "the engine reached the far end";
    EXPECT_LT(train.Position().x, -5) << "and jumped back to the start";
    Seconds(2);  // every carriage has reached the end and looped behind it
    auto parts = Parts(train);
    for (size_t i = 1; i < parts.size(); ++i) {
        Vec3 ahead = parts[i - 1]->transform.Position();
        Vec3 here = parts[i]->transform.Position();
        // Each part is compared with the one just ahead of it, so the order of the row is checked
        // along with its spacing: a carriage on the wrong side would give a negative difference.
        EXPECT_NEAR(ahead.x - here.x, game::TrainTemplates::kCarriageSpacing, 0.15f)
            << "carriage " << i << " keeps its place";
        EXPECT_NEAR(here.y, 0, 0.05f);
    }
    EXPECT_NEAR(train.Movement()->CurrentSpeed, 2, 0.3);
}

TEST_F(TrainTest, ConnectorCarriesEveryCarriageAcrossAtTheEnginesJunction) {
    game::Path& lower = MakeTrack({{-8, 0}, {8, 0}});
    game::Path& upper = MakeTrack({{-8, 3}, {20, 3}});  // long enough not to loop in the test
    game::Train& train = SpawnTrain(lower, 3);
    Seconds(3);
    auto* queue = train.Object().GetComponent<game::TrainPathQueue>();
    ASSERT_NE(queue, nullptr);

    // A curve from the engine's front up onto the upper track, as the player draws it.
    Vec2 from = train.FrontPosition();
    Vec2 to{from.x + 4, 3};
    const Vec2 points[] = {from, to};
    // The handles lie level with their ends, so the curve leaves the lower track and joins the
    // upper one along the direction of travel.
    const Vec2 handles[] = {from + Vec2{1.5f, 0}, to - Vec2{1.5f, 0}};
    engine::SceneObject& holder = engine::SceneObject::Create("Connector");
    game::OptimizedPath* connector = game::PathConstructor(holder).Create(points, handles, 0.2f);
    ASSERT_NE(connector, nullptr);
    // The type is set before the path is queued, because a connector is taken at once while a
    // level track waits its turn.
    connector->SetPathType(game::Path::Type::Connector);

    std::map<int, std::vector<game::Path*>> carriageTracks;
    std::map<int, float> switchedAtX;
    for (int i = 0; i < 3; ++i) {
        game::VehicleMovement* m = train.CarriageManager()->GetCarriage(i)->Movement();
        // i and m are captured by value, since both are gone when the event fires; the maps
        // outlive the loop and are captured by reference. The x is read inside the event, at the
        // moment the carriage changes track.
        m->OnCurrentPathChange.Subscribe([&, i, m](game::Path* p) {
            if (p == connector) switchedAtX[i] = m->Object().transform.Position().x;
            carriageTracks[i].push_back(p);
        });
    }
    std::vector<game::Path*> finished;
    queue->OnPathCompleted().Subscribe([&](game::Path* p) { finished.push_back(p); });
    // Has to be read before the connector is added. The engine turns onto it at once, and from
    // then on its index counts points of the connector and no longer those of the lower track.
    int junction = train.Movement()->CurrentPathPointIndex();

    queue->Add(connector);
    queue->Add(&upper);
    EXPECT_EQ(train.CurrentPath(), connector) << "the engine turns at once";
    // Only the upper track is left waiting, as the connector is already being driven.
    EXPECT_EQ(queue->QueuedCount(), 1u);
    for (int i = 0; i < 3; ++i) {
        auto* carriageQueue = train.CarriageManager()
                                  ->GetCarriage(i)
                                  ->Object()
                                  .GetComponent<game::TrainCarriagePathQueue>();
        // Each carriage holds the engine's junction index and changes there, not at the moment the
        // engine does.
        EXPECT_EQ(carriageQueue->ChangeOnIndex(), junction);
    }
    Seconds(8);
    // Each carriage switches where the engine did: between the junction point and the
    // four points after it.
    const auto& lowerPoints = lower.GetPathPoints().ToList();
    float junctionX = lowerPoints[junction].x;
    float windowEndX = lowerPoints[junction + 4].x;
    EXPECT_EQ(train.CurrentPath(), &upper);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("carriage " + std::to_string(i));
        // Two changes, connector then upper track: a carriage that skipped the curve or took a
        // path twice would fail here.
        ASSERT_EQ(carriageTracks[i].size(), 2u);
        EXPECT_EQ(carriageTracks[i][0], connector);
        EXPECT_EQ(carriageTracks[i][1], &upper);
        EXPECT_GE(switchedAtX[i], junctionX - 0.25f);
        EXPECT_LE(switchedAtX[i], windowEndX + 0.25f);
        EXPECT_NEAR(train.CarriageManager()->GetCarriage(i)->Object().transform.Position().y, 3,
                    0.1);
    }
    EXPECT_EQ(finished, (std::vector<game::Path*>{connector}))
        << "once, when the last carriage is through";
}

// The marks are fractions of the track's length. On 12 units starting at -6, 0.1 lies 1.2 units
// in, at x = -4.8, and 0.9 lies 10.8 units in, at x = 4.8.
TEST_F(TrainTest, EntryAndExitMarksAreReportedOnceAndRearmAfterALoop) {
    game::Path& track = MakeTrack({{-6, 0}, {6, 0}}, std::pair{0.1f, 0.9f});
    game::Train& train = SpawnTrain(track, 1);
    auto* start = train.Object().GetComponent<game::VehicleReachedStartPoint>();
    auto* end = train.Object().GetComponent<game::VehicleReachedEndPoint>();
    ASSERT_TRUE(start && end);
    std::vector<std::pair<std::string, float>> marks;
    start->OnReachedStartPoint.Subscribe([&] { marks.emplace_back("entry", train.Position().x); });
    end->OnReachedEndPoint.Subscribe([&] { marks.emplace_back("exit", train.Position().x); });
    int loops = 0;
    train.OnLoopCompleted().Subscribe([&] { ++loops; });
    while (loops < 2 && engine::Time::GameTime() < 40) Frame();
    ASSERT_EQ(loops, 2);
    // Two laps with one entry and one exit each. The loop above stops at the second lap's end,
    // before a third entry could be reported, and gives up after 40 s of game time.
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[0].first, "entry");
    EXPECT_NEAR(marks[0].second, -4.8f, 0.3f);
    EXPECT_EQ(marks[1].first, "exit");
    EXPECT_NEAR(marks[1].second, 4.8f, 0.3f);
    EXPECT_EQ(marks[2].first, "entry") << "armed again by the loop";
    EXPECT_EQ(marks[3].first, "exit");
}

TEST_F(TrainTest, StoppingAndSpeedChangesReachEveryPart) {
    game::Path& track = MakeTrack({{-6, 0}, {6, 0}});
    game::Train& train = SpawnTrain(track, 2);
    Frame();
    int changes = 0;
    for (auto* part : Parts(train))
        part->GetComponent<game::VehicleMovement>()->OnSpeedChange.Subscribe([&] { ++changes; });
    train.StopMoving();
    // One change from the engine and one from each of the two carriages.
    EXPECT_EQ(changes, 3);
    // A new speed given while the train stands is stored as the maximum in every part but does not
    // set it moving.
    train.UpdateSpeed(3);
    for (auto* part : Parts(train)) {
        auto* m = part->GetComponent<game::VehicleMovement>();
        EXPECT_FALSE(m->IsMoving());
        EXPECT_EQ(m->MaxSpeed(), 3);
    }
    train.StartMoving();
    Seconds(4);
    EXPECT_NEAR(train.Movement()->CurrentSpeed, 3, 0.1);
}

// The farthest probe looks one radius past the point a search distance ahead: a train
// standing just inside that is seen, one just outside is not.
TEST_F(TrainTest, DetectionReachesOneRadiusPastItsFarthestProbe) {
    game::Path& track = MakeTrack({{-10, 0}, {10, 0}});
    Lookout l = StoppedPair(track);
    float farthest = FarthestProbeX(l, track);
    // Half the length used for the other train, needed because the test chooses where its rear is
    // but can only set its centre.
    float halfLength = game::TrainTemplates::kEngineLength * 0.92f / 2;
    // At 0.9 the rear lies a tenth of a radius inside the reach of the farthest probe, at 1.1 a
    // tenth beyond it. The centre is placed half a length further on.
    for (float gap : {0.9f, 1.1f}) {
        l.other.EngineObject()->transform.SetPosition(
            {farthest + l.detection.searchRadius * gap + halfLength, 0, 0});
        Frames(3);
        EXPECT_EQ(l.detection.AnyVehicleDetected(), gap < 1) << "rear at " << gap << " radii";
    }
}

// Probes are kept while the engine's index stays; a track sampled anew moves them.
TEST_F(TrainTest, DetectionLooksAlongATrackSampledAnew) {
    game::Path& track = MakeTrack({{-10, 0}, {10, 0}});
    Lookout l = StoppedPair(track);
    int index = l.looker.Movement()->CurrentPathPointIndex();
    // At the x of the farthest probe but 4 units above the track, so it is out of sight until the
    // track itself moves up to it.
    l.other.EngineObject()->transform.SetPosition({FarthestProbeX(l, track), 4, 0});
    Frames(3);
    ASSERT_FALSE(l.detection.AnyVehicleDetected());
    // The ends keep their x and only rise to y = 4, so the engine's index still fits the new
    // points while every probe position changes. UpdatePath then samples the track from the new
    // anchors.
    track.Object().GetComponent<engine::BezierPath>()->SetAnchors({{-10, 4}, {10, 4}}, std::nullopt,
                                                                  false);
    track.UpdatePath();
    Frames(3);
    // If the index had changed, the probes would have been renewed for that reason and the next
    // check would prove nothing.
    ASSERT_EQ(l.looker.Movement()->CurrentPathPointIndex(), index);
    EXPECT_TRUE(l.detection.AnyVehicleDetected()) << "the probes moved with the track";
}

}  // namespace
