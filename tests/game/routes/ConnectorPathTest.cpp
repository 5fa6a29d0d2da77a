// The connector track keeps its curve when asked for the same one again, and only then.
#include "game/routes/ConnectorPath.h"

#include <gtest/gtest.h>

#include "engine/curve/BezierSpline.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/scene/Lifecycle.h"
#include "game/track/OptimizedPath.h"
#include "support/TrackFixture.h"

namespace {

using engine::Vec2;
using game::ConnectorPath;

class ConnectorPathTest : public testing_support::TrackFixture {
protected:
    ConnectorPath& MakeConnectorTrack() {
        // The batch lives until the function returns, so it spans the creation of the object and
        // all its components.
        engine::AwakeBatch batch;
        engine::SceneObject& o = engine::SceneObject::Create("ConnectorTrack");
        o.SetLayer(game::GameLayers::Connector);
        o.AddComponent<engine::BezierSpline>();
        o.AddComponent<engine::EdgeCollider2D>().isTrigger = true;
        o.AddComponent<game::OptimizedPath>();
        return o.AddComponent<ConnectorPath>();
    }
    // Everything lies on the x axis and only toX varies, so two calls with the same toX describe
    // the same curve.
    static ConnectorPath::CurveData Straight(float toX) {
        ConnectorPath::CurveData curve;
        curve.PointA = {{-1, 0}, {0, 0}, 1};
        curve.PointB = {{toX, 0}, {toX + 1, 0}, 1};
        return curve;
    }
};

TEST_F(ConnectorPathTest, RebuildsAfterTheDetailedResamplingOrANewCurve) {
    ConnectorPath& track = MakeConnectorTrack();
    track.CreatePath(Straight(4), 0.5f);
    ASSERT_NE(track.Path(), nullptr);
    // Later counts are compared with this one, not with a fixed number.
    int coarse = track.Path()->GetPathPoints().Count();
    track.CreatePath(Straight(4), 0.5f);
    EXPECT_EQ(track.Path()->GetPathPoints().Count(), coarse);

    // The curve asked for stays the same while its points grow denser. If the next CreatePath
    // compared curves alone, it would keep the dense points.
    track.CreateDetailedPath();
    ASSERT_GT(track.Path()->GetPathPoints().Count(), coarse);
    track.CreatePath(Straight(4), 0.5f);
    EXPECT_EQ(track.Path()->GetPathPoints().Count(), coarse) << "the same curve, coarse again";
    EXPECT_FLOAT_EQ(track.Path()->GetPathPoints().DivisionSize(), 0.5f);

    // One collider point for each path point: the collider went back to coarse too.
    EXPECT_EQ(track.Path()->EdgeCollider()->Points().size(), static_cast<size_t>(coarse));

    track.CreatePath(Straight(8), 0.5f);
    EXPECT_GT(track.Path()->GetPathPoints().Count(), coarse) << "a longer curve";
    // No x in Straight(4) exceeds 5, so a last point beyond 7 must come from the new curve.
    EXPECT_GT(track.Path()->EdgeCollider()->Points().back().x, 7) << "the collider follows";
}

}  // namespace
