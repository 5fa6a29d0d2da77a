/*
 * Runs small physics scenes frame by frame and checks contact messages, body movement and spatial
 * queries against results worked out by hand. Mover builds an object with a body, a trigger box
 * and a ContactRecorder, which writes what it is told into the shared contacts list. Velocities
 * and hand-made moves are followed by frames, so that a fixed step can take them up, while layer
 * changes and turns are queried with no frame in between. The queries fill an array the test hands
 * in and return how many entries count.
 */
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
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

// One list for all recorders, so messages to different objects keep the order they arrived in. It
// outlives a test, so a test that reads it clears it first.
std::vector<std::string> contacts;

class ContactRecorder : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider2D& other) override { Note("enter", other); }
    void OnTriggerStay(engine::Collider2D& other) override {
        // Stay can arrive again for as long as an overlap lasts, and how often depends on the
        // number of steps. Keeping the first line alone lets a test compare the whole list
        // exactly.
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
        // Layer and place are set before the body and the collider are added, so both start out
        // with the right values.
        o.SetLayer(layer);
        o.transform.SetPosition(at);
        auto& body = o.AddComponent<engine::Rigidbody2D>();
        // Triggers report an overlap without pushing back, so a mover can cross another at
        // constant speed.
        o.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
        o.AddComponent<ContactRecorder>();
        return body;
    }
    // Counts 60 frames to the second and drops a part frame: 1.0 gives 60 frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 60)); }
};

TEST_F(PhysicsTest, TriggersEnterStayAndExitAfterTheStep) {
    contacts.clear();
    engine::Rigidbody2D& a = Mover("A", {-3, 0});
    Mover("B", {3, 0});
    Frame();
    a.SetVelocity({4, 0});
    Seconds(1.0);
    // From -3 at 4 units a second A reaches 1. A step of 0.02 s covers 0.08, so the tolerance of
    // 0.1 allows for one step more or less.
    EXPECT_NEAR(a.Object().transform.Position().x, 1.0, 0.1) << "the object follows its body";
    // Two more seconds carry A to about 9, far beyond B at 3, so the list holds a complete
    // passage.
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
    // A travels from -1 to about 3, straight through B at 1: an empty list can't come from the two
    // missing each other.
    Seconds(1.0);
    EXPECT_TRUE(contacts.empty());
    // Asked with the layers the other way round from the call that set them, since the setting
    // must hold for both orders.
    EXPECT_FALSE(engine::Physics2D::LayersCollide(9, 8));
    EXPECT_TRUE(engine::Physics2D::LayersCollide(8, 8));
}

// Only a group both colliders share silences a pair; no group is no group.
TEST_F(PhysicsTest, ColliderGroupsSilencePairsWithin) {
    // These two objects serve as group identities alone and stay outside the loop, so the same
    // pointers hold for all the cases.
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
        // Both boxes must be gone before the next case puts new ones in the same places.
        // Destruction needs the frame that follows, and any line it adds to contacts is cleared at
        // the top of the loop.
        SceneObject::Destroy(a.Object());
        SceneObject::Destroy(b.Object());
        Frame();
    }
}

TEST_F(PhysicsTest, MovingAnObjectByHandMovesItsBody) {
    engine::Rigidbody2D& a = Mover("A", {0, 0});
    Frame();
    a.Object().transform.SetPosition({5, 5});
    // One frame of 1/60 s is shorter than a 0.02 s step and might run none. Two frames last 0.033
    // s, enough for at least one.
    Frames(2);
    EXPECT_NEAR(a.Position().x, 5, 1e-4);
    std::array<engine::Collider2D*, 4> hits{};
    EXPECT_EQ(engine::Physics2D::OverlapCircle({5, 5}, 0.1f, engine::Physics2D::kAllLayers, hits),
              1);
    // Nothing may be left at the old place: the collider has to move along with the body.
    EXPECT_EQ(engine::Physics2D::OverlapCircle({0, 0}, 0.1f, engine::Physics2D::kAllLayers, hits),
              0);
}

// A shape that changes under a moving body weighs it again where it stands now.
TEST_F(PhysicsTest, AMovingBodyKeepsItsCourseWhenItsShapeChanges) {
    engine::Rigidbody2D& a = Mover("A", {0, 0});
    a.SetVelocity({3, 0});
    Frames(30);  // 25 steps of 0.02 s
    auto& box = *a.Object().GetComponent<engine::BoxCollider2D>();
    // The size is a plain field, so Refresh follows to apply the new shape while the body is under
    // way.
    box.size = {2, 0.5f};
    box.Refresh();
    Frames(30);
    // 1.5 units before the change and 1.5 after it. A body that was stopped or set back by the new
    // shape would fall short of 3.
    EXPECT_NEAR(a.Position().x, 3, 1e-3);
    std::array<engine::Collider2D*, 4> hits{};
    // The new box is 2 wide and centred on 3, so it reaches x = 4 and the circle at 3.9 lies
    // inside its right end.
    EXPECT_EQ(
        engine::Physics2D::OverlapCircle({3.9f, 0}, 0.05f, engine::Physics2D::kAllLayers, hits), 1);
}

TEST_F(PhysicsTest, QueriesReportEachColliderOnceNearestFirst) {
    SceneObject& track = SceneObject::Create("Track");
    track.transform.SetPosition({0, 1});
    auto& edge = track.AddComponent<engine::EdgeCollider2D>();
    // Points are relative to the object at (0, 1), so in the world the line runs (-2, 1), (0, 1),
    // (0, 3), (2, 3).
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
    // The ray runs along the first edge, which starts at distance 3, yet the hit expected is at x
    // = 0, where the upright edge stands: -5 + 5 = 0.
    EXPECT_NEAR(hits[0].distance, 5, 1e-3);
    EXPECT_EQ(&hits[1].collider->Object(), &ball);
    EXPECT_NEAR(hits[1].distance, 10.5, 1e-3);

    count = engine::Physics2D::CircleCastAll({6, -3}, 0.25f, {0, 1}, 10,
                                             engine::Physics2D::kAllLayers, hits);
    ASSERT_EQ(count, 1);
    // The centres are 4 apart. Less the ball's 0.5 and the cast circle's 0.25, that leaves 3.25 to
    // travel. The track ends at x = 2 and is not in the way.
    EXPECT_NEAR(hits[0].distance, 3.25, 1e-2);

    // Straight below (1, 4) lies the top edge at y = 3, so the answer is in world space, not
    // relative to the track.
    Vec2 closest = engine::Physics2D::ClosestPoint(edge, {1, 4});
    EXPECT_NEAR(closest.x, 1, 1e-4);
    EXPECT_NEAR(closest.y, 3, 1e-4);
}

// Queries sort colliders by layer into the tree and the sweep: that must follow objects
// that change layer or go away.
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
    // The circle at x = 0.2 lies inside both balls, so the layer mask alone decides which are
    // found. Names are sorted because the test does not rely on the order of the results.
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
    // No frame has run since SetLayer: the next query must already see the new layer.
    EXPECT_EQ(found(8), Names{});
    EXPECT_EQ(found(9), (Names{"A", "B"}));
    SceneObject::Destroy(b);
    Frame();
    EXPECT_EQ(found(9), Names{"A"});
    // Returning true leaves a collider out. A is the last one on layer 9, so nothing remains.
    auto skipA = [&](const engine::Collider2D& c) { return &c.Object() == &a; };
    EXPECT_EQ(engine::Physics2D::OverlapCircle({0.2f, 0}, 0.1f, 1u << 9, hits, skipA), 0);
}

// Distance from `p` to a box of half size `h` turned by `degrees` about its centre `c`.
float DistanceToBox(Vec2 p, Vec2 c, Vec2 h, float degrees) {
    // Turning the offset back by the box's angle makes the box upright, and what sticks out past
    // each half size is the gap; inside, both are 0. For p = (0, 1), c = (0, 0), h = (0.5, 0.2)
    // and 90 degrees, local is (1, 0), out is (0.5, 0) and the distance 0.5.
    float t = -degrees * std::numbers::pi_v<float> / 180;
    Vec2 d = p - c;
    Vec2 local{d.x * std::cos(t) - d.y * std::sin(t), d.x * std::sin(t) + d.y * std::cos(t)};
    Vec2 out{std::max(std::abs(local.x) - h.x, 0.0f), std::max(std::abs(local.y) - h.y, 0.0f)};
    return out.Length();
}

// Moving boxes (kept out of Box2D's tree), still circles on a layer they meet and a long
// still chain on one they do not: every query, against plain geometry, after the boxes
// moved in a step and turned since. Points within a skin of an edge are left out.
TEST_F(PhysicsTest, CircleQueriesFindMovingAndStillCollidersWhereTheyAre) {
    engine::Physics2D::SetLayerCollision(8, 9, false);
    SceneObject& track = SceneObject::Create("Track");
    track.SetLayer(9);
    std::vector<Vec2> line(300);
    // 300 points 0.05 apart run from x = -8 to 299 * 0.05 - 8 = 6.95, the same ends that the track
    // check below uses.
    for (size_t i = 0; i < line.size(); ++i) line[i] = {static_cast<float>(i) * 0.05f - 8, -1};
    track.AddComponent<engine::EdgeCollider2D>().SetPoints(line.data(), line.size());
    std::vector<engine::Rigidbody2D*> boxes;
    for (int i = 0; i < 5; ++i) {
        engine::Rigidbody2D& box = Mover("Box", {static_cast<float>(i) * 1.5f - 3, 0}, 8);
        box.Object().GetComponent<engine::BoxCollider2D>()->size = {1, 0.4f};
        box.Object().GetComponent<engine::BoxCollider2D>()->Refresh();
        box.SetVelocity({0, 10});
        boxes.push_back(&box);
    }
    std::vector<SceneObject*> balls;
    for (int i = 0; i < 4; ++i) {
        SceneObject& ball = SceneObject::Create("Ball");
        ball.SetLayer(10);
        ball.transform.SetPosition({static_cast<float>(i) * 2 - 3, 1.5f});
        auto& circle = ball.AddComponent<engine::CircleCollider2D>();
        circle.radius = 0.3f;
        circle.Refresh();
        balls.push_back(&ball);
    }
    Frames(6);  // the boxes rise 0.2 a step
    // Turned after the last step, by 0, 35, 70, 105 and 140 degrees, so a query that still used
    // the boxes as the step left them would go wrong.
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->SetRotation(static_cast<float>(i) * 35);

    constexpr float kRadius = 0.25f, kSkin = 0.04f;
    // Works out the answer without the engine's queries. Places and angles are read from the live
    // objects, so it doesn't matter how many steps the frames held.
    auto expected = [&](Vec2 p, uint32_t mask, bool& unsure) {
        std::vector<const SceneObject*> hits;
        auto judge = [&](const SceneObject& o, float distance) {
            // Judged before the mask, so a point near the edge of a shape on a layer not asked for
            // is dropped as well.
            if (std::abs(distance - kRadius) < kSkin) unsure = true;
            if ((mask >> o.Layer()) & 1u && distance < kRadius) hits.push_back(&o);
        };
        for (engine::Rigidbody2D* b : boxes)
            judge(b->Object(), DistanceToBox(p, b->Position(), {0.5f, 0.2f}, b->Rotation()));
        for (SceneObject* ball : balls)
            judge(*ball, (p - ball->transform.Position().XY()).Length() - 0.3f);
        // Between its ends the chain is a level line at y = -1, so the distance is just the height
        // above or below it. Beyond them 10 stands for out of reach.
        judge(track, p.x > -8 && p.x < 6.95f ? std::abs(p.y + 1) : 10.0f);
        return hits;
    };
    int checked = 0;
    // The moving boxes alone, the still balls alone, then both together with the chain.
    for (uint32_t mask : {1u << 8, 1u << 10, (1u << 8) | (1u << 9) | (1u << 10)}) {
        for (float x = -4.5f; x < 4.5f; x += 0.13f) {
            for (float y = -1.5f; y < 3.5f; y += 0.13f) {
                bool unsure = false;
                std::vector<const SceneObject*> want = expected({x, y}, mask, unsure);
                if (unsure) continue;
                std::array<engine::Collider2D*, 8> hits{};
                int n = engine::Physics2D::OverlapCircle({x, y}, kRadius, mask, hits);
                std::vector<const SceneObject*> got(static_cast<size_t>(n));
                for (int i = 0; i < n; ++i) got[i] = &hits[i]->Object();
                // The two lists are built in different orders, so both are sorted by address
                // before they are compared.
                std::sort(want.begin(), want.end());
                std::sort(got.begin(), got.end());
                EXPECT_EQ(got, want) << "mask " << mask << " at " << x << ", " << y;
                ++checked;
            }
        }
    }
    // Guards the test itself: if nearly all points were dropped as unsure, the comparisons above
    // would prove little.
    EXPECT_GT(checked, 1000);

    // A body that stops for good stays where it is, and is found there.
    boxes[0]->SetBodyType(engine::BodyType::Static);
    Vec2 at = boxes[0]->Position();
    Frames(3);
    // The box was rising at 10 units a second, so any speed left over would show. The match is
    // exact because a static body must not drift at all.
    EXPECT_EQ(boxes[0]->Position(), at);
    std::array<engine::Collider2D*, 8> hits{};
    EXPECT_EQ(engine::Physics2D::OverlapCircle(at, 0.1f, 1u << 8, hits), 1);
    // Skipped colliders take no room.
    auto skipFirst = [&](const engine::Collider2D& c) {
        return &c.Object() == &boxes[0]->Object();
    };
    // The output has room for one, and the one collider here is skipped.
    EXPECT_EQ(
        engine::Physics2D::OverlapCircle(at, 0.1f, 1u << 8, std::span(hits).first(1), skipFirst),
        0);
}

}  // namespace
