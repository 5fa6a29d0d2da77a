#include "engine/physics/Physics2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Box2D 2.4 as packaged keeps a fixture's user data as an integer, so the collider's
// address goes through one.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(  // NOLINT(performance-no-int-to-ptr)
        fixture->GetUserData().pointer);
}

bool InMask(const Collider2D& c, uint32_t mask) {
    return (mask >> c.Object().Layer()) & 1u;
}

struct LayerMatrix {
    std::array<uint32_t, 32> collides;
    LayerMatrix() { collides.fill(Physics2D::kAllLayers); }
};

LayerMatrix& Matrix() {
    static LayerMatrix matrix;
    return matrix;
}

class LayerFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider2D& ca = *ColliderOf(a);
        const Collider2D& cb = *ColliderOf(b);
        if (ca.group == cb.group && ca.group != ObjectRef<EngineObject>()) return false;
        return Physics2D::LayersCollide(ca.Object().Layer(), cb.Object().Layer());
    }
};

struct Pair {
    ObjectRef<Collider2D> a;
    ObjectRef<Collider2D> b;
    bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
};

// Box2D reports trigger contacts inside its step (and when fixtures go away); they
// wait here until the step is over.
class TriggerListener : public b2ContactListener {
public:
    std::vector<Pair> begun, ended, touching;
    TriggerListener() {
        begun.reserve(64);
        ended.reserve(64);
        touching.reserve(256);
    }
    void BeginContact(b2Contact* contact) override { Note(contact, begun); }
    void EndContact(b2Contact* contact) override { Note(contact, ended); }

private:
    static void Note(b2Contact* contact, std::vector<Pair>& into) {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (a->IsSensor() || b->IsSensor()) into.push_back({ColliderOf(a), ColliderOf(b)});
    }
};

struct World {
    b2World world{b2Vec2(0, 0)};
    LayerFilter filter;
    TriggerListener listener;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    // The colliders again, by layer: sorted anew when colliders come or go or an object
    // of the scene changes layer.
    std::array<std::vector<Collider2D*>, 32> byLayer;
    bool byLayerStale = true;
    unsigned layerChangesSeen = 0;
    World() {
        world.SetContactFilter(&filter);
        world.SetContactListener(&listener);
        bodies.reserve(64);
        colliders.reserve(128);
    }
};

std::map<const Scene*, std::unique_ptr<World>>& Worlds() {
    static std::map<const Scene*, std::unique_ptr<World>> worlds;
    return worlds;
}

World& WorldFor(const Scene& scene) {
    auto& slot = Worlds()[&scene];
    if (!slot) slot = std::make_unique<World>();
    return *slot;
}

// Worlds whose scene has gone leave when a step begins, never from inside a hook.
void DropEmptyWorlds() {
    std::erase_if(Worlds(), [](const auto& entry) {
        return entry.second->bodies.empty() && entry.second->colliders.empty();
    });
}

enum class Contact { Enter, Stay, Exit };

void Send(Collider2D& self, Collider2D& other, Contact kind) {
    auto deliver = [&](SceneObject& object) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& c = object.ComponentAt(i);
            if (!c.IsActiveAndEnabled()) continue;
            if (kind == Contact::Enter) c.OnTriggerEnter(other);
            if (kind == Contact::Stay) c.OnTriggerStay(other);
            if (kind == Contact::Exit) c.OnTriggerExit(other);
        }
    };
    ObjectRef<SceneObject> bodyObject =
        self.AttachedRigidbody() ? &self.AttachedRigidbody()->Object() : nullptr;
    deliver(self.Object());
    if (SceneObject* b = bodyObject.Get(); b && b != &self.Object()) deliver(*b);
}

void SendBoth(const Pair& pair, Contact kind) {
    Collider2D* a = pair.a.Get();
    Collider2D* b = pair.b.Get();
    if (!a || !b) return;  // a side that is gone hears nothing more
    Send(*a, *b, kind);
    if (pair.b.Get() && pair.a.Get()) Send(*b, *a, kind);
}

void DispatchTriggers(TriggerListener& l) {
    size_t before = l.touching.size();
    // Copies: hooks may destroy fixtures, which lands more contacts in the lists.
    for (size_t i = 0; i < l.begun.size(); ++i) {
        Pair pair = l.begun[i];
        if (std::find(l.touching.begin(), l.touching.end(), pair) == l.touching.end())
            l.touching.push_back(pair);
        SendBoth(pair, Contact::Enter);
    }
    l.begun.clear();
    for (size_t i = 0; i < before && i < l.touching.size(); ++i) {
        Pair pair = l.touching[i];
        SendBoth(pair, Contact::Stay);
    }
    for (size_t i = 0; i < l.ended.size(); ++i) {
        Pair pair = l.ended[i];
        std::erase(l.touching, pair);
        SendBoth(pair, Contact::Exit);
    }
    l.ended.clear();
}

// Sorts hits nearest first and keeps each collider's nearest hit only.
int NearestEach(std::vector<RaycastHit2D>& found, std::span<RaycastHit2D> results) {
    std::sort(found.begin(), found.end(),
              [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.distance < y.distance; });
    int count = 0;
    for (const RaycastHit2D& hit : found) {
        if (count == static_cast<int>(results.size())) break;
        bool seen = std::any_of(results.begin(), results.begin() + count,
                                [&](const RaycastHit2D& h) { return h.collider == hit.collider; });
        if (!seen) results[count++] = hit;
    }
    return count;
}

// Reused between queries, so a query allocates nothing once warm.
std::vector<RaycastHit2D>& HitScratch() {
    static std::vector<RaycastHit2D> scratch = [] {
        std::vector<RaycastHit2D> v;
        v.reserve(static_cast<size_t>(Physics2D::kMaxQueryHits) * 4);
        return v;
    }();
    scratch.clear();
    return scratch;
}

}  // namespace

void Physics2D::SetLayerCollision(int layerA, int layerB, bool collide) {
    auto set = [collide](uint32_t& row, int bit) {
        row = collide ? row | (1u << bit) : row & ~(1u << bit);
    };
    set(Matrix().collides[layerA], layerB);
    set(Matrix().collides[layerB], layerA);
}

bool Physics2D::LayersCollide(int layerA, int layerB) {
    return (Matrix().collides[layerA] >> layerB) & 1u;
}

b2World& Physics2D::WorldOf(const Scene& scene) {
    return WorldFor(scene).world;
}

void Physics2D::Register(Rigidbody2D& body) {
    WorldFor(body.Object().GetScene()).bodies.push_back(&body);
}

void Physics2D::Unregister(Rigidbody2D& body) {
    const Scene& scene = body.Object().GetScene();
    std::erase(WorldFor(scene).bodies, &body);
}

void Physics2D::Register(Collider2D& collider) {
    World& w = WorldFor(collider.Object().GetScene());
    w.colliders.push_back(&collider);
    w.byLayerStale = true;
}

void Physics2D::Unregister(Collider2D& collider) {
    World& w = WorldFor(collider.Object().GetScene());
    std::erase(w.colliders, &collider);
    w.byLayerStale = true;
}

void Physics2D::Step(float seconds) {
    DropEmptyWorlds();
    for (auto& [scene, w] : Worlds()) {
        for (Rigidbody2D* body : w->bodies) body->PushTransform();
        for (Collider2D* collider : w->colliders) collider->PushTransform();
        w->world.Step(seconds, 8, 3);
        for (Rigidbody2D* body : w->bodies) body->PullTransform();
    }
    // After the steps: hooks may create and destroy objects again.
    for (auto& [scene, w] : Worlds()) DispatchTriggers(w->listener);
}

namespace {

// A circle as OverlapCircle asks about it.
struct CircleProbe {
    b2CircleShape circle;
    b2Transform at;
    b2AABB box;  // what the broad phase is asked for
    // A long chain has hundreds of edges: the exact test only for those whose box
    // meets the circle's, widened well past Box2D's touching tolerance.
    b2AABB near;

    CircleProbe(Vec2 center, float radius) {
        circle.m_radius = radius;
        at.Set({center.x, center.y}, 0);
        box = {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
        constexpr float kNearMargin = 0.01f;
        near = {box.lowerBound - b2Vec2(kNearMargin, kNearMargin),
                box.upperBound + b2Vec2(kNearMargin, kNearMargin)};
    }

    bool Touches(const b2Fixture& f) const {
        const b2Shape* shape = f.GetShape();
        const b2Transform& xf = f.GetBody()->GetTransform();
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB childBox;
            shape->ComputeAABB(&childBox, xf, child);
            if (b2TestOverlap(childBox, near) && b2TestOverlap(&circle, 0, shape, child, at, xf))
                return true;
        }
        return false;
    }
};

// Box2D keeps a fixture's broad-phase proxies protected; member pointers named through
// a subclass read them.
struct FixtureProxies : b2Fixture {
    static constexpr b2FixtureProxy* b2Fixture::*kList = &FixtureProxies::m_proxies;
    static constexpr int32 b2Fixture::*kCount = &FixtureProxies::m_proxyCount;
};

// Past this many broad-phase boxes on the wanted layers, the tree is the quicker way.
constexpr int kListedProxyBudget = 256;

// Whether the broad phase would report the fixture for `box`: one of its tree boxes
// meets it.
bool InTree(const b2Fixture& f, const b2BroadPhase& broadPhase, const b2AABB& box) {
    const b2FixtureProxy* proxies = f.*FixtureProxies::kList;
    int count = f.*FixtureProxies::kCount;
    for (int i = 0; i < count; ++i)
        if (b2TestOverlap(broadPhase.GetFatAABB(proxies[i].proxyId), box)) return true;
    return false;
}

const std::array<std::vector<Collider2D*>, 32>& CollidersByLayer(World& w, const Scene& scene) {
    if (w.byLayerStale || w.layerChangesSeen != scene.LayerChanges()) {
        for (auto& list : w.byLayer) list.clear();
        for (Collider2D* c : w.colliders) w.byLayer[c->Object().Layer()].push_back(c);
        w.byLayerStale = false;
        w.layerChangesSeen = scene.LayerChanges();
    }
    return w.byLayer;
}

// What the tree query finds, in the order of the world's lists, leaving out what `skip`
// accepts before the exact test: the hits written, or -1 when the lists cannot answer as
// the tree would (too many boxes to look at, or more hits and skipped candidates than
// `out` holds, where the tree's order would pick which ones fit).
int ListedOverlaps(const CircleProbe& probe, uint32_t mask,
                   const std::function<bool(const Collider2D&)>* skip, std::span<Collider2D*> out) {
    const Scene& scene = SceneManager::ActiveScene();
    World& w = WorldFor(scene);
    const b2BroadPhase& broadPhase = w.world.GetContactManager().m_broadPhase;
    const auto& byLayer = CollidersByLayer(w, scene);
    // The wanted layers' colliders, one after the other.
    std::array<const std::vector<Collider2D*>*, 32> lists{};
    int listCount = 0;
    for (int layer = 0; layer < static_cast<int>(byLayer.size()); ++layer)
        if ((mask >> layer) & 1u) lists[listCount++] = &byLayer[layer];
    int boxes = 0;
    for (int i = 0; i < listCount; ++i)
        for (Collider2D* c : *lists[i])
            if (c->Fixture() &&
                (boxes += c->Fixture()->*FixtureProxies::kCount) > kListedProxyBudget)
                return -1;
    int count = 0, skipped = 0;
    for (int i = 0; i < listCount; ++i) {
        for (Collider2D* c : *lists[i]) {
            const b2Fixture* f = c->Fixture();
            if (!f || !InTree(*f, broadPhase, probe.box)) continue;
            if (skip && (*skip)(*c)) {
                ++skipped;
            } else if (probe.Touches(*f)) {
                if (count == static_cast<int>(out.size())) return -1;
                out[count++] = c;
            }
        }
    }
    return count + skipped <= static_cast<int>(out.size()) ? count : -1;
}

}  // namespace

int Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask,
                             std::span<Collider2D*> results) {
    if (results.empty()) return 0;
    CircleProbe probe(center, radius);
    // Order is the tree's: where the lists know every hit, the tree only sorts them, in
    // the order it first reports each.
    int listed = ListedOverlaps(probe, layerMask, nullptr, results);
    if (listed == 0 || listed == 1) return listed;
    if (listed > 1) {
        struct Order : b2QueryCallback {
            std::span<Collider2D*> hits;
            int placed = 0;
            bool ReportFixture(b2Fixture* f) override {
                auto at = std::find(hits.begin() + placed, hits.end(), ColliderOf(f));
                if (at != hits.end()) std::swap(*at, hits[placed++]);
                return placed < static_cast<int>(hits.size());
            }
        } order;
        order.hits = results.first(static_cast<size_t>(listed));
        WorldOf(SceneManager::ActiveScene()).QueryAABB(&order, probe.box);
        return listed;
    }
    struct Query : b2QueryCallback {
        const CircleProbe* probe;
        // A fixture is reported once per edge box: those already found apart are skipped.
        std::array<const b2Fixture*, 8> missed{};
        int missedCount = 0;
        uint32_t mask;
        std::span<Collider2D*> out;
        int count = 0;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (!InMask(*c, mask) ||
                std::find(out.begin(), out.begin() + count, c) != out.begin() + count ||
                std::find(missed.begin(), missed.begin() + missedCount, f) !=
                    missed.begin() + missedCount)
                return true;
            if (probe->Touches(*f)) {
                out[count++] = c;
                return count < static_cast<int>(out.size());
            }
            if (missedCount < static_cast<int>(missed.size())) missed[missedCount++] = f;
            return true;
        }
    } query;
    query.probe = &probe;
    query.mask = layerMask;
    query.out = results;
    WorldOf(SceneManager::ActiveScene()).QueryAABB(&query, probe.box);
    return query.count;
}

int Physics2D::OverlapCircleAnyOrder(Vec2 center, float radius, uint32_t layerMask,
                                     const std::function<bool(const Collider2D&)>& skip,
                                     std::span<Collider2D*> results) {
    if (results.empty()) return 0;
    int listed = ListedOverlaps(CircleProbe(center, radius), layerMask, &skip, results);
    if (listed >= 0) return listed;
    int count = OverlapCircle(center, radius, layerMask, results);
    return static_cast<int>(std::remove_if(results.begin(), results.begin() + count,
                                           [&](Collider2D* c) { return skip(*c); }) -
                            results.begin());
}

int Physics2D::RayCastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                          std::span<RaycastHit2D> results) {
    Vec2 d = direction.Normalized();
    if (distance <= 0 || d == Vec2{}) return 0;
    struct Query : b2RayCastCallback {
        std::vector<RaycastHit2D>* found;
        uint32_t mask;
        float length;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* c = ColliderOf(f);
            if (InMask(*c, mask) && found->size() < found->capacity())
                found->push_back({c, {point.x, point.y}, {normal.x, normal.y}, fraction * length});
            return 1;  // every hit, in no set order: sorted afterwards
        }
    } query;
    query.found = &HitScratch();
    query.mask = layerMask;
    query.length = distance;
    Vec2 end = origin + d * distance;
    WorldOf(SceneManager::ActiveScene()).RayCast(&query, {origin.x, origin.y}, {end.x, end.y});
    return NearestEach(*query.found, results);
}

int Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                             uint32_t layerMask, std::span<RaycastHit2D> results) {
    Vec2 d = direction.Normalized();
    Vec2 end = origin + d * distance;
    struct Query : b2QueryCallback {
        std::vector<RaycastHit2D>* found;
        b2CircleShape circle;
        b2Vec2 origin, translation;
        uint32_t mask;
        float length;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (!InMask(*c, mask)) return true;
            const b2Shape* shape = f->GetShape();
            for (int32 child = 0; child < shape->GetChildCount(); ++child) {
                b2ShapeCastInput input;
                input.proxyA.Set(shape, child);
                input.proxyB.Set(&circle, 0);
                input.transformA = f->GetBody()->GetTransform();
                input.transformB.Set(origin, 0);
                input.translationB = translation;
                b2ShapeCastOutput output;
                if (b2ShapeCast(&output, &input) && found->size() < found->capacity())
                    found->push_back({c,
                                      {output.point.x, output.point.y},
                                      {output.normal.x, output.normal.y},
                                      output.lambda * length});
            }
            return true;
        }
    } query;
    query.found = &HitScratch();
    query.circle.m_radius = radius;
    query.origin = {origin.x, origin.y};
    query.translation = {end.x - origin.x, end.y - origin.y};
    query.mask = layerMask;
    query.length = distance;
    b2AABB box{{std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius},
               {std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius}};
    WorldOf(SceneManager::ActiveScene()).QueryAABB(&query, box);
    return NearestEach(*query.found, results);
}

namespace {

// Distance from `point` to one child of a shape (an edge of a chain, say).
b2DistanceOutput DistanceToChild(const b2Fixture& f, int32 child, Vec2 point) {
    b2CircleShape dot;
    dot.m_radius = 0;
    b2DistanceInput input;
    input.proxyA.Set(f.GetShape(), child);
    input.proxyB.Set(&dot, 0);
    input.transformA = f.GetBody()->GetTransform();
    input.transformB.Set({point.x, point.y}, 0);
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

// Visits the children of one fixture whose broad-phase boxes meet a box.
struct ChildQuery {
    const b2BroadPhase* broadPhase;
    const b2Fixture* fixture;
    Vec2 point;
    float bestDistance = -1;
    Vec2 best;
    bool QueryCallback(int32 proxyId) {
        auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
        if (proxy->fixture != fixture) return true;
        b2DistanceOutput out = DistanceToChild(*fixture, proxy->childIndex, point);
        if (bestDistance < 0 || out.distance < bestDistance) {
            bestDistance = out.distance;
            best = {out.pointA.x, out.pointA.y};
        }
        return true;
    }
};

}  // namespace

// Long chains have a broad-phase box per edge: search boxes of growing size around the
// point, and stop once the nearest edge found lies inside the box, where no edge left
// outside could be nearer.
Vec2 Physics2D::ClosestPoint(const Collider2D& collider, Vec2 point) {
    const b2Fixture* f = collider.Fixture();
    if (!f) return point;
    const b2BroadPhase& broadPhase = f->GetBody()->GetWorld()->GetContactManager().m_broadPhase;
    ChildQuery query{&broadPhase, f, point, -1, point};
    for (float half = 0.5f; half < 1e5f; half *= 2) {
        query.bestDistance = -1;
        broadPhase.Query(
            &query, b2AABB{{point.x - half, point.y - half}, {point.x + half, point.y + half}});
        if (query.bestDistance >= 0 && query.bestDistance <= half) break;
    }
    return query.bestDistance < 0 ? point : query.best;
}

void Physics2D::Reset() {
    Worlds().clear();
    Matrix() = LayerMatrix{};
}

}  // namespace engine
