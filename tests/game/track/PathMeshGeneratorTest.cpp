// The road mesh of a level track follows its curve.
#include <gtest/gtest.h>

#include "engine/curve/BezierPath.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "game/track/PathMeshGenerator.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class PathMeshGeneratorTest : public testing_support::EngineFixture {
protected:
    // The road's middle at the curve's first vertex and at its last.
    static std::pair<Vec2, Vec2> RoadEnds(const engine::Mesh& mesh) {
        // The mesh has eight vertices for each curve vertex. The first two of a group lie on
        // either side of the curve, so their mean is the road's middle.
        auto middle = [&](size_t vertex) {
            return ((mesh.vertices[8 * vertex] + mesh.vertices[8 * vertex + 1]) * 0.5f).XY();
        };
        // The mesh must not be empty: with no vertices the unsigned subtraction would wrap round
        // to a huge index.
        return {middle(0), middle(mesh.vertices.size() / 8 - 1)};
    }
};

struct Edit {
    const char* what;
    std::vector<Vec2> anchors;
    bool closed;
};

// Each edit of the curve after the track's first frame rebuilds the mesh over it.
TEST_F(PathMeshGeneratorTest, EveryChangeOfTheCurveRebuildsTheRoad) {
    // The edits run in order on one curve. Opening it again after the closed case shows that the
    // joining segment goes away.
    const Edit edits[] = {
        {"longer", {{-6, 0}, {6, 0}}, false},
        {"moved and bent", {{0, 3}, {2, 5}, {4, 3}}, false},
        {"closed", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true},
        {"straight again", {{1, 1}, {2, 2}}, false},
    };
    engine::SceneObject* object = nullptr;
    game::PathMeshGenerator* generator = nullptr;
    engine::BezierPath* curve = nullptr;
    {
        engine::AwakeBatch batch;
        object = &engine::SceneObject::Create("Track");
        curve = &object->AddComponent<engine::BezierPath>();
        curve->SetAnchors({{-2, 0}, {2, 0}}, std::nullopt, false);
        generator = &object->AddComponent<game::PathMeshGenerator>();
    }
    Frame();
    ASSERT_NE(generator->GetMesh(), nullptr);
    EXPECT_EQ(generator->GetMesh()->vertices.size(), 8 * curve->Vertices().Vertices().size());
    for (const Edit& edit : edits) {
        curve->SetAnchors(edit.anchors, std::nullopt, edit.closed);
        // No frame passes after SetAnchors, so the mesh must already be up to date when it is
        // asked for.
        const engine::Mesh& mesh = *generator->GetMesh();
        const std::vector<Vec3>& vertices = curve->Vertices().Vertices();
        ASSERT_EQ(mesh.vertices.size(), 8 * vertices.size()) << edit.what;
        auto [first, last] = RoadEnds(mesh);
        EXPECT_LT(Vec2::Distance(first, vertices.front().XY()), 1e-4f) << edit.what;
        EXPECT_LT(Vec2::Distance(last, vertices.back().XY()), 1e-4f) << edit.what;
        // A closed curve has one more segment, from its last vertex back to its first. Six indices
        // make two triangles per segment, so 5 vertices give 24 indices when open and 30 when
        // closed.
        size_t segments = edit.closed ? vertices.size() : vertices.size() - 1;
        EXPECT_EQ(mesh.subMeshes[0].size(), 6 * segments) << edit.what;
    }
}

}  // namespace
