#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

std::vector<std::string> contacts;

class ContactRecorder : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider2D& other) override { Note("enter", other); }
    void OnTriggerStay(engine::Collider2D& other) override {
        std::string line = Object().Name() + " stay " + other.Object().Name();
        if (std::find(contacts.begin(), contacts.end(), line) == contacts.end())
            Note("stay", other);
    }
    void OnTriggerExit(engine::Collider2D& other) override { Note("exit", other); }

private:
    void Note(const char* what, engine::Collider2D& other) {
        contacts.push_back(Object().Name() + " " + what + " " + other.Object().Name());
    }
};

class PhysicsTest : public testing_support::EngineFixture {
protected:
    engine::Rigidbody2D& Mover(const char* name, Vec2 at, int layer = 0) {
        SceneObject& o = SceneObject::Create(name);
        o.SetLayer(layer);
        o.transform.SetPosition(at);
        auto& body = o.AddComponent<engine::Rigidbody2D>();
        o.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
        o.AddComponent<ContactRecorder>();
        return body;
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60)); }
};

TEST_F(PhysicsTest, TriggersEnterStayAndExitAfterTheStep) {
    contacts.clear();
    engine::Rigidbody2D& a = Mover("A", {-3, 0});
    Mover("B", {3, 0});
    Frame();
    a.SetVelocity({4, 0});
    Seconds(1.0);
    EXPECT_NEAR(a.Object().transform.Position().x, 1.0, 0.1) << "the object follows its body";
    Seconds(2.0);
    EXPECT_EQ(contacts, (std::vector<std::string>{"A enter B", "B enter A", "A stay B", "B stay A",
                                                  "A exit B", "B exit A"}));
}

TEST_F(PhysicsTest, TheLayerMatrixSilencesPairs) {
    contacts.clear();
    engine::Physics2D::SetLayerCollision(8, 9, false);
    engine::Rigidbody2D& a = Mover("A", {-1, 0}, 8);
    Mover("B", {1, 0}, 9);
    Frame();
    a.SetVelocity({4, 0});
    Seconds(1.0);
    EXPECT_TRUE(contacts.empty());
    EXPECT_FALSE(engine::Physics2D::LayersCollide(9, 8));
    EXPECT_TRUE(engine::Physics2D::LayersCollide(8, 8));
}

// Only a group both colliders share silences a pair; no group is no group.
TEST_F(PhysicsTest, ColliderGroupsSilencePairsWithin) {
    SceneObject& one = SceneObject::Create("one");
    SceneObject& two = SceneObject::Create("two");
    struct Case {
        SceneObject* groupA;
        SceneObject* groupB;
        bool meet;
    };
    for (const Case& c : {Case{nullptr, nullptr, true}, Case{&one, &one, false},
                          Case{&one, &two, true}, Case{&one, nullptr, true}}) {
        contacts.clear();
        engine::Rigidbody2D& a = Mover("A", {-1, 0});
        engine::Rigidbody2D& b = Mover("B", {1, 0});
        a.Object().GetComponent<engine::BoxCollider2D>()->group = c.groupA;
        b.Object().GetComponent<engine::BoxCollider2D>()->group = c.groupB;
        Frame();
        a.SetVelocity({4, 0});
        Seconds(1.0);
        EXPECT_EQ(!contacts.empty(), c.meet) << (c.groupA ? c.groupA->Name() : "none") << " and "
                                             << (c.groupB ? c.groupB->Name() : "none");
        SceneObject::Destroy(a.Object());
        SceneObject::Destroy(b.Object());
        Frame();
    }
}

TEST_F(PhysicsTest, MovingAnObjectByHandMovesItsBody) {
    engine::Rigidbody2D& a = Mover("A", {0, 0});
    Frame();
    a.Object().transform.SetPosition({5, 5});
    Frames(2);
    EXPECT_NEAR(a.Position().x, 5, 1e-4);
    std::array<engine::Collider2D*, 4> hits{};
    EXPECT_EQ(engine::Physics2D::OverlapCircle({5, 5}, 0.1f, engine::Physics2D::kAllLayers, hits),
              1);
    EXPECT_EQ(engine::Physics2D::OverlapCircle({0, 0}, 0.1f, engine::Physics2D::kAllLayers, hits),
              0);
}

TEST_F(PhysicsTest, QueriesReportEachColliderOnceNearestFirst) {
    SceneObject& track = SceneObject::Create("Track");
    track.transform.SetPosition({0, 1});
    auto& edge = track.AddComponent<engine::EdgeCollider2D>();
    const Vec2 zigzag[] = {{-2, 0}, {0, 0}, {0, 2}, {2, 2}};
    edge.SetPoints(zigzag, 4);
    SceneObject& ball = SceneObject::Create("Ball");
    ball.transform.SetPosition({6, 1});
    ball.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
    Frame();

    std::array<engine::RaycastHit2D, 8> hits{};
    // Through the vertex at (0, 1): two edges of the track meet there.
    int count =
        engine::Physics2D::RayCastAll({-5, 1}, {1, 0}, 20, engine::Physics2D::kAllLayers, hits);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(hits[0].collider, &edge);
    EXPECT_NEAR(hits[0].distance, 5, 1e-3);
    EXPECT_EQ(&hits[1].collider->Object(), &ball);
    EXPECT_NEAR(hits[1].distance, 10.5, 1e-3);

    count = engine::Physics2D::CircleCastAll({6, -3}, 0.25f, {0, 1}, 10,
                                             engine::Physics2D::kAllLayers, hits);
    ASSERT_EQ(count, 1);
    EXPECT_NEAR(hits[0].distance, 3.25, 1e-2);

    Vec2 closest = engine::Physics2D::ClosestPoint(edge, {1, 4});
    EXPECT_NEAR(closest.x, 1, 1e-4);
    EXPECT_NEAR(closest.y, 3, 1e-4);
}

// The circle query looks some layers up in lists of its own: they must follow objects
// that change layer or go away, and answer as the broad phase does.
TEST_F(PhysicsTest, CircleQueriesFollowLayerChangesAndDepartures) {
    auto ball = [](const char* name, Vec2 at, int layer) -> SceneObject& {
        SceneObject& o = SceneObject::Create(name);
        o.SetLayer(layer);
        o.transform.SetPosition(at);
        o.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
        return o;
    };
    SceneObject& a = ball("A", {0, 0}, 8);
    SceneObject& b = ball("B", {0.5f, 0}, 9);
    Frame();
    std::array<engine::Collider2D*, 4> hits{};
    auto found = [&](int layer) {
        int count = engine::Physics2D::OverlapCircle({0.2f, 0}, 0.1f, 1u << layer, hits);
        std::vector<std::string> names(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) names[i] = hits[i]->Object().Name();
        std::sort(names.begin(), names.end());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(found(8), Names{"A"});
    EXPECT_EQ(found(9), Names{"B"});
    a.SetLayer(9);
    EXPECT_EQ(found(8), Names{});
    EXPECT_EQ(found(9), (Names{"A", "B"}));
    SceneObject::Destroy(b);
    Frame();
    EXPECT_EQ(found(9), Names{"A"});
    auto skipA = [&](const engine::Collider2D& c) { return &c.Object() == &a; };
    EXPECT_EQ(engine::Physics2D::OverlapCircleAnyOrder({0.2f, 0}, 0.1f, 1u << 9, skipA, hits), 0);
}

// Against OverlapCircle filtered afterwards, over a long chain, boxes on it and buffers
// too small for what is there; and the order of the boxes found, against a query whose
// layers hold too much for anything but the broad-phase tree.
TEST_F(PhysicsTest, CircleQueriesAgreeWithTheBroadPhaseTree) {
    SceneObject& track = SceneObject::Create("Track");
    track.SetLayer(9);
    std::vector<Vec2> wave(200);
    for (size_t i = 0; i < wave.size(); ++i) {
        auto f = static_cast<float>(i);
        wave[i] = {f * 0.05f - 10, std::sin(f * 0.1f)};
    }
    track.AddComponent<engine::EdgeCollider2D>().SetPoints(wave.data(), wave.size());
    SceneObject& farTrack = SceneObject::Create("FarTrack");
    farTrack.SetLayer(10);
    std::vector<Vec2> line(300);
    for (size_t i = 0; i < line.size(); ++i) line[i] = {static_cast<float>(i) * 0.1f - 15, 50};
    farTrack.AddComponent<engine::EdgeCollider2D>().SetPoints(line.data(), line.size());
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < 12; ++i) {
        float x = static_cast<float>(i) * 0.6f - 4;
        boxes.push_back(&Mover("Box", {x, std::sin(x * 2)}, i % 2 ? 8 : 9).Object());
    }
    Frame();
    auto skip = [&](const engine::Collider2D& c) { return &c.Object() == boxes[4]; };
    struct Case {
        uint32_t mask;
        size_t room;
    };
    for (Case k : {Case{1u << 8, 8}, Case{1u << 9, 8}, Case{(1u << 8) | (1u << 9), 8},
                   Case{(1u << 8) | (1u << 9), 2}}) {
        for (float x = -6; x < 4; x += 0.37f) {
            Vec2 at{x, 0.3f};
            std::vector<engine::Collider2D*> ordered(k.room), any(k.room);
            int n = engine::Physics2D::OverlapCircle(at, 1, k.mask, ordered);
            ordered.resize(static_cast<size_t>(n));
            std::erase_if(ordered, [&](engine::Collider2D* c) { return skip(*c); });
            any.resize(static_cast<size_t>(
                engine::Physics2D::OverlapCircleAnyOrder(at, 1, k.mask, skip, any)));
            std::sort(ordered.begin(), ordered.end());
            std::sort(any.begin(), any.end());
            EXPECT_EQ(any, ordered) << "mask " << k.mask << " room " << k.room << " at " << x;
        }
    }
    for (float x = -6; x < 4; x += 0.37f) {
        std::array<engine::Collider2D*, 8> listed{}, tree{};
        int n = engine::Physics2D::OverlapCircle({x, 0.3f}, 1, 1u << 8, listed);
        int m = engine::Physics2D::OverlapCircle({x, 0.3f}, 1, (1u << 8) | (1u << 10), tree);
        EXPECT_EQ(std::vector(listed.begin(), listed.begin() + n),
                  std::vector(tree.begin(), tree.begin() + m))
            << "at " << x;
    }
}

}  // namespace
