/*
 * Checks how a track's curve is turned into points 0.2 apart, how index, distance and time convert
 * into one another over them, and how a follower is led from point to point. Tracks come from the
 * fixture and are sampled into PathPoints, which PathNavigation and the end marks then read.
 * Straight tracks along x are used where exact numbers matter, since there a point's x is its
 * index times 0.2. The quick search needs a frame after a track is built or changed, while the
 * precise search works at once.
 */
#include "game/track/PathPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/curve/VertexPath.h"
#include "engine/log/Log.h"
#include "game/core/PerformantList.h"
#include "game/track/PathNavigation.h"
#include "support/TrackFixture.h"

namespace {

using engine::Vec3;
using game::PathPoints;

class PathPointsTest : public testing_support::TrackFixture {};

TEST_F(PathPointsTest, SamplingStepsStrictlyBelowTheLength) {
    struct Case {
        float length;
        int count;
    };
    // Points lie at multiples of 0.2 below the length: 1.0 gives 0 to 0.8, which is 5, and 2.1
    // gives 0 to 2.0, which is 11. A track of no length still has its one point at 0.
    for (Case c : {Case{1.0f, 5}, Case{2.0f, 10}, Case{2.1f, 11}, Case{0.0f, 1}}) {
        game::Path& track = MakeTrack({{0, 0}, {c.length, 0}});
        EXPECT_EQ(track.GetPathPoints().Count(), c.count) << "length " << c.length;
    }
}

// Marks are counted, not summed: a running float sum drifts, and on a long enough
// track stops moving at all.
TEST_F(PathPointsTest, MarksFallOnWholeStepsAlongALongTrack) {
    engine::VertexPath vertices;
    vertices.Build({{0, 0, 0}, {1000, 0, 0}}, false);
    // 1000 divided by 0.05 is 20000 steps, and the starting vertex makes one more.
    ASSERT_EQ(vertices.Vertices().size(), 20001u);
    for (size_t k : {size_t{1}, size_t{10000}, size_t{19999}})
        EXPECT_NEAR(vertices.Vertices()[k].x, static_cast<float>(k) * 0.05f, 1e-3) << k;
    // 399.9 divided by 0.2 is 1999.5, so the marks run from 0 to 1999 and the last lies at 399.8.
    PathPoints& p = MakeTrack({{0, 0}, {399.9f, 0}}).GetPathPoints();
    ASSERT_EQ(p.Count(), 2000);
    EXPECT_NEAR(p.ToList()[1999].x, 1999 * 0.2f, 1e-3);
}

// The closest-point search passes over far segments; it must answer, bit for bit, what
// a scan of every segment answers, on a long winding track that comes back near itself.
TEST_F(PathPointsTest, ClosestDistanceIsThatOfAFullScan) {
    std::vector<Vec3> polyline;
    // t runs to 40, so x stays within 24 and y within 16 of the origin. The grid of queries below
    // reaches a little beyond both.
    for (int k = 0; k <= 2000; ++k) {
        float t = static_cast<float>(k) * 0.02f;
        polyline.push_back({t * std::cos(t) * 0.6f, t * std::sin(3 * t) * 0.4f, 0});
    }
    engine::VertexPath path;
    path.Build(polyline, false);
    const auto& v = path.Vertices();
    const auto& d = path.Distances();
    // The reference answer: project the point on each segment, hold the fraction within 0 to 1,
    // and interpolate the distance along the path at the nearest place. A segment of no length
    // takes fraction 0, which avoids dividing by zero.
    auto fullScan = [&v, &d](Vec3 point) {
        float best = 0;
        float bestSqr = -1;
        for (size_t i = 1; i < v.size(); ++i) {
            engine::Vec2 a = v[i - 1].XY();
            engine::Vec2 ab = v[i].XY() - a;
            float lengthSqr = ab.SqrLength();
            float f = lengthSqr > 0 ? std::clamp(engine::Vec2::Dot(point.XY() - a, ab) / lengthSqr,
                                                 0.0f, 1.0f)
                                    : 0;
            float sqr = (a + ab * f - point.XY()).SqrLength();
            // The negative start value means nothing has been found yet. The strict comparison
            // lets the earliest of equally near segments win, so the search under test has to
            // settle ties the same way.
            if (bestSqr < 0 || sqr < bestSqr) {
                bestSqr = sqr;
                best = d[i - 1] + (d[i] - d[i - 1]) * f;
            }
        }
        return best;
    };
    int checked = 0;
    for (float x = -25; x <= 25; x += 0.47f)
        for (float y = -17; y <= 17; y += 0.53f) {
            Vec3 point{x, y, 0};
            // Floats are compared exactly, so rewriting the arithmetic on one side, even into an
            // equivalent formula, can make this fail.
            ASSERT_EQ(path.ClosestDistanceAlongPath(point), fullScan(point)) << x << ", " << y;
            ++checked;
        }
    // The grid has 107 by 65 points, 6955 in all; the check guards against a loop that ends early.
    EXPECT_GT(checked, 6000);
}

// One track, 11 points at x = 0, 0.2, … 2.0; every rule of the three measures.
TEST_F(PathPointsTest, IndexDistanceAndTimeRules) {
    PathPoints& p = MakeTrack({{0, 0}, {2.1f, 0}}).GetPathPoints();
    ASSERT_EQ(p.Count(), 11);
    struct Case {
        const char* rule;
        float actual;
        float expected;
    };
    // The times fit t × 10 rounded up, so 0.51 gives 5.1 and then 6, while an index becomes a time
    // by dividing by the count, 11. Rounding up makes the pair agree: index 5 gives 5/11, which
    // gives 4.55 and then 5 again. For GetPointAtDistance(0.3), index 1 lies at 0.2 and the
    // remainder 0.1 is taken as a fraction of the next step, giving 0.2 + 0.1 × 0.2 = 0.22.
    const Case cases[] = {
        {"TimeToIndex(0)", float(p.TimeToIndex(0)), 0},
        {"TimeToIndex(1)", float(p.TimeToIndex(1)), 10},
        {"TimeToIndex(0.5)", float(p.TimeToIndex(0.5f)), 5},
        {"TimeToIndex(0.51) rounds up", float(p.TimeToIndex(0.51f)), 6},
        {"TimeToIndex(-1) clamps", float(p.TimeToIndex(-1)), 0},
        {"TimeToIndex(3) clamps", float(p.TimeToIndex(3)), 10},
        {"ConvertIndexToTime(Count-1) stays below 1", p.ConvertIndexToTime(10), 10.0f / 11},
        {"GetTimeAtPoint near the first point", p.GetTimeAtPoint({0.01f, 0.2f, 0}), 1.0f / 11},
        {"DistanceToIndex(-1)", float(p.DistanceToIndex(-1)), 0},
        {"DistanceToIndex(0.39)", float(p.DistanceToIndex(0.39f)), 1},
        {"DistanceToIndex(100)", float(p.DistanceToIndex(100)), 10},
        {"ConvertIndexToDistance(3)", p.ConvertIndexToDistance(3), 0.6f},
        {"ConvertTimeToDistance(0.5)", p.ConvertTimeToDistance(0.5f), 1.0f},
        {"ConvertDistanceToTime(1.0)", p.ConvertDistanceToTime(1.0f), 5.0f / 11},
        {"TotalDistance is steps × size", p.TotalDistance(), 2.2f},
        {"GetDistanceAtPoint", p.GetDistanceAtPoint({1.05f, 0.3f, 0}), 1.0f},
        {"GetPointAtDistance(0.3): the remainder is the fraction", p.GetPointAtDistance(0.3f).x,
         0.22f},
        {"GetPointAtDistanceFromEnd(0.3)", p.GetPointAtDistanceFromEnd(0.3f).x, 1.78f},
        {"GetPointAtTime(0.5) is a sampled point", p.GetPointAtTime(0.5f).x, 1.0f},
        {"direction near the end uses the last chord", p.GetDirectionAtIndex(9).x, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-3) << c.rule;
}

TEST_F(PathPointsTest, ListOperationsAppendInTheAskedOrder) {
    PathPoints& p = MakeTrack({{0, 0}, {2.1f, 0}}).GetPathPoints();
    game::PerformantList<Vec3> list(20);
    // Both positions are closest to index 4, so the range between them is empty.
    p.ToListFromToPosition(list, {0.8f, 0, 0}, {0.81f, 0, 0});
    EXPECT_EQ(list.Count(), 0) << "same point: nothing";
    p.ToListFromToPosition(list, {1.6f, 0, 0}, {0.8f, 0, 0});
    ASSERT_EQ(list.Count(), 4) << "8 down to 4, the end excluded";
    EXPECT_NEAR(list[0].x, 1.6f, 1e-3);
    EXPECT_NEAR(list[3].x, 1.0f, 1e-3);
    // The list operations append, so without clearing, the counts below would include earlier
    // points.
    list.Clear();
    p.ToListFromIndex(list, 9, 5);
    ASSERT_EQ(list.Count(), 1) << "past the end: the last point only";
    EXPECT_NEAR(list[0].x, 2.0f, 1e-3);
    list.Clear();
    p.ToListFromIndexBackward(list, 2);
    // Three points from index 2 means that index 0 is included, unlike the end of the range above.
    EXPECT_EQ(list.Count(), 3);
}

TEST_F(PathPointsTest, AFullPerformantListRefusesWhatComesNextAndSaysSoOnce) {
    std::vector<std::string> warnings;
    engine::Log::OnMessage().Subscribe([&warnings](const engine::LogMessage& m) {
        if (m.type == engine::LogType::Warning) warnings.push_back(m.message);
    });
    game::PerformantList<int> list(2);
    EXPECT_TRUE(list.Add(1));
    EXPECT_TRUE(list.Add(2));
    EXPECT_FALSE(list.Add(3));
    EXPECT_FALSE(list.Add(4));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[1], 2) << "what was kept stays";
    // Two items were refused but one message is expected, so the second refusal is silent.
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "PerformantList: full at 2 items; the ones after are left out"});
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list[1], 2) << "storage keeps what was last written";
}

TEST_F(PathPointsTest, FastSearchLandsWithinAFewIndicesOfThePreciseOne) {
    game::Path& track = MakeTrack({{-10, 0}, {-3, 4}, {4, -3}, {10, 1}});
    Frame();  // the track's collider enters the physics world
    PathPoints& p = track.GetPathPoints();
    for (int i = 0; i < p.Count(); i += 7) {
        // The query is moved off the track, so neither search is handed an exact sampled point.
        Vec3 query = p.ToList()[i] + Vec3{0.05f, 0.1f, 0};
        int precise = p.ClosestIndex(query);
        int fast = p.ClosestIndex(query, true);
        EXPECT_NEAR(fast, precise, 3) << "at point " << i;
    }
}

// The quick search keeps its last answers: a rebuilt track must not be answered from
// the old one.
TEST_F(PathPointsTest, FastSearchAnswersARebuiltTrackAfresh) {
    game::Path& track = MakeTrack({{0, 0}, {10, 0}});
    Frame();
    PathPoints& p = track.GetPathPoints();
    const Vec3 query{6, 0.1f, 0};
    int before = p.ClosestIndex(query, true);
    // Asking twice makes sure an answer has been kept before the track is changed.
    EXPECT_EQ(p.ClosestIndex(query, true), before) << "asked again";
    EXPECT_NEAR(before, 30, 3);

    track.Object().GetComponent<engine::BezierPath>()->SetAnchors({{10, 0}, {0, 0}}, std::nullopt,
                                                                  false);
    track.UpdatePath();
    Frame();
    // Run from 10 to 0, the track passes x = 6 after 4 units, which is index 20; an answer left
    // from the old track would be 30.
    EXPECT_NEAR(p.ClosestIndex(query, true), 20, 3) << "the same track, run the other way";
}

class NavigationTest : public testing_support::TrackFixture {
protected:
    engine::SceneObject& Follower(Vec3 at) {
        engine::SceneObject& o = engine::SceneObject::Create("Follower");
        o.transform.SetPosition(at);
        return o;
    }
};

TEST_F(NavigationTest, StartsTwoPastTheClosestPointAndRaisesEachEndOnItsRules) {
    game::Path& track = MakeTrack({{0, 0}, {2.1f, 0}});
    engine::SceneObject& follower = Follower({0, 0, 0});
    // The reach is set by a static call, not per navigation, so a test that depends on it sets it
    // before building one.
    game::PathNavigation::UpdateMinDistance(2);  // reach 0.2: one division
    game::PathNavigation nav(track, follower);
    EXPECT_EQ(nav.CurrentIndex(), 2);
    int ends = 0, starts = 0;
    nav.OnReachedEnd.Subscribe([&] { ++ends; });
    nav.OnReachedStart.Subscribe([&] { ++starts; });

    Vec3 heading = nav.Forward();
    EXPECT_NEAR(heading.x, 1, 1e-4) << "toward point 3";
    // Steps of 0.05 are a quarter of the spacing, so the follower cannot jump over a point's
    // reach.
    for (float x = 0; x <= 2.2f; x += 0.05f) {
        follower.transform.SetPosition({x, 0, 0});
        nav.Forward();
    }
    EXPECT_EQ(nav.CurrentIndex(), 10);
    EXPECT_EQ(ends, 1) << "once, at Count − 2";
    for (float x = 2.0f; x >= -0.1f; x -= 0.05f) {
        follower.transform.SetPosition({x, 0, 0});
        nav.Backward();
    }
    EXPECT_EQ(nav.CurrentIndex(), 0);
    // How often the start was raised depends on how many steps fell near point 0, so the exact
    // check is made on one further step.
    int startsBefore = starts;
    EXPECT_GE(startsBefore, 1);
    nav.Backward();
    EXPECT_EQ(starts, startsBefore + 1) << "again on each later step within reach of point 0";
}

TEST_F(NavigationTest, TheReachIsInclusiveForwardAndStrictBackward) {
    game::Path& track = MakeTrack({{0, 0}, {2.1f, 0}});
    const auto& points = track.GetPathPoints().ToList();
    // 0.25 and its square are exact in binary, so a distance equal to the reach is not upset by
    // rounding, as it could be with 0.2.
    game::PathNavigation::UpdateMinDistance(2.5f);  // squared reach 0.0625, exact in floats
    const Vec3 aside{0, 0.25f, 0};                  // exactly at the reach

    engine::SceneObject& follower = Follower(points[3]);
    game::PathNavigation forward(track, follower);  // index 5: forward target is point 6
    follower.transform.SetPosition(points[6] + aside);
    forward.Forward();
    EXPECT_EQ(forward.CurrentIndex(), 6) << "exactly at the reach counts as reached";

    // The follower goes back before the second navigation is built, because the starting index is
    // taken from where it stands.
    follower.transform.SetPosition(points[3]);
    game::PathNavigation backward(track, follower);  // index 5: backward target is point 4
    follower.transform.SetPosition(points[4] + aside);
    backward.Backward();
    EXPECT_EQ(backward.CurrentIndex(), 5) << "going back it must be strictly within";
}

TEST_F(NavigationTest, EndMarksAnswerFromTheSampledPoints) {
    // The pair sets the marks at times 0 and 1, hence the indices 0 and 10. The track runs toward
    // positive x, so pointing inward means −1 at the right mark and +1 at the left.
    game::Path& track = MakeTrack({{0, 0}, {2.1f, 0}}, std::pair{0.0f, 1.0f});
    auto& marks = *track.Object().GetComponent<game::PathEndPoints>();
    EXPECT_EQ(marks.LeftIndex(), 0);
    EXPECT_EQ(marks.RightIndex(), 10);
    EXPECT_EQ(marks.RightDistance(), 0);
    EXPECT_EQ(marks.ClampWithinLimit(1.5f), 1);
    EXPECT_NEAR(marks.RightDirection().x, -1, 1e-4) << "points into the track";
    EXPECT_NEAR(marks.LeftDirection().x, 1, 1e-4);
}

}  // namespace
