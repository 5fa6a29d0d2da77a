#include "engine/physics/Physics2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <array>
#include <cmath>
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

struct Pair {
    ObjectRef<Collider2D> a;
    ObjectRef<Collider2D> b;
    bool operator==(const Pair&) const = default;
};

// A collider in the sweep: one on a moving body (kept out of Box2D's tree), or one that
// stands still on a layer some mover meets.
struct Swept {
    Collider2D* collider;
    // Where it joined the world: a pair is kept the same way round, the earlier first,
    // however the sweep meets it.
    size_t joined;
    const b2Transform* pose;
    uint32_t layerBit;
    bool moves;
    float reach;  // how far the shape reaches from its body's origin, however it turns
    b2AABB box;   // the body's origin give or take `reach`, as of the last sweep
};

struct World {
    b2World world{b2Vec2(0, 0)};
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    // Sorted by the left of their boxes each step; rebuilt when colliders come, go or
    // change.
    std::vector<Swept> swept;
    float widest = 0;  // of the boxes in the sweep
    // The layers that hold a collider in the tree, and those of them all in the sweep
    // too (the layers movers meet).
    uint32_t stillLayers = 0;
    uint32_t sweptLayers = 0;
    uint32_t metLayers = 0;  // the layers movers meet
    bool stale = true;
    unsigned layerChangesSeen = 0;
    // Whether the tree gained or moved boxes since the last step.
    bool treeChanged = false;
    // Pairs touching after the last step, and those the step before left.
    std::vector<Pair> touching, touched;
    World() {
        bodies.reserve(64);
        colliders.reserve(128);
        swept.reserve(64);
        touching.reserve(64);
        touched.reserve(64);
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

bool IsMover(const Collider2D& c) {
    return c.AttachedRigidbody() && c.AttachedRigidbody()->Moves();
}

const b2Transform& PoseOf(const Collider2D& c) {
    return IsMover(c) ? c.AttachedRigidbody()->Pose() : c.Fixture()->GetBody()->GetTransform();
}

float ReachOf(const b2Fixture& f) {
    const b2Shape& shape = *f.GetShape();
    b2Transform none;
    none.SetIdentity();
    float x = 0, y = 0;
    for (int32 child = 0; child < shape.GetChildCount(); ++child) {
        b2AABB box;
        shape.ComputeAABB(&box, none, child);
        x = std::max({x, -box.lowerBound.x, box.upperBound.x});
        y = std::max({y, -box.lowerBound.y, box.upperBound.y});
    }
    return std::sqrt(x * x + y * y) + b2_linearSlop;  // the slop covers rounding
}

// The boxes where the bodies stand now, left to right. Turning a body keeps it in its box.
// The order of the step before is nearly right, so an insertion sort has little to do.
void Sweep(World& w) {
    for (Swept& s : w.swept) {
        b2Vec2 p = s.pose->p;
        s.box = {{p.x - s.reach, p.y - s.reach}, {p.x + s.reach, p.y + s.reach}};
    }
    for (auto i = w.swept.begin(); i != w.swept.end(); ++i)
        for (auto j = i; j != w.swept.begin() && (j - 1)->box.lowerBound.x > j->box.lowerBound.x;
             --j)
            std::iter_swap(j, j - 1);
}

// Sorts the colliders into the sweep and the tree's layers again if anything changed.
World& Current(const Scene& scene) {
    World& w = WorldFor(scene);
    if (!w.stale && w.layerChangesSeen == scene.LayerChanges()) return w;
    uint32_t moving = 0;
    w.stillLayers = 0;
    for (Collider2D* c : w.colliders) {
        if (!c->Fixture()) continue;
        (IsMover(*c) ? moving : w.stillLayers) |= 1u << c->Object().Layer();
    }
    uint32_t met = 0;
    w.widest = 0;
    for (int layer = 0; layer < 32; ++layer)
        if ((moving >> layer) & 1u) met |= Matrix().collides[layer];
    w.swept.clear();
    for (size_t i = 0; i < w.colliders.size(); ++i) {
        Collider2D* c = w.colliders[i];
        const b2Fixture* f = c->Fixture();
        uint32_t bit = f ? 1u << c->Object().Layer() : 0;
        bool moves = f && IsMover(*c);
        if (!moves && !(bit & met)) continue;
        w.swept.push_back({c, i, &PoseOf(*c), bit, moves, ReachOf(*f), {}});
        w.widest = std::max(w.widest, 2 * w.swept.back().reach);
    }
    w.sweptLayers = w.stillLayers & met;
    w.metLayers = met;
    // Sorted in one go first: the sweep's insertion sort is for an order that is nearly right.
    std::sort(w.swept.begin(), w.swept.end(), [](const Swept& a, const Swept& b) {
        return a.pose->p.x - a.reach < b.pose->p.x - b.reach;
    });
    Sweep(w);
    w.stale = false;
    w.layerChangesSeen = scene.LayerChanges();
    return w;
}

// Notes the pair if it meets under the rules and touches.
void Consider(const Swept& x, const Swept& y, std::vector<Pair>& into) {
    Collider2D& a = *(x.joined < y.joined ? x : y).collider;
    Collider2D& b = *(x.joined < y.joined ? y : x).collider;
    const b2Fixture& fa = *a.Fixture();
    const b2Fixture& fb = *b.Fixture();
    if (fa.GetBody() == fb.GetBody() || !(a.isTrigger || b.isTrigger)) return;
    if (a.group == b.group && a.group != ObjectRef<EngineObject>()) return;
    if (!Physics2D::LayersCollide(a.Object().Layer(), b.Object().Layer())) return;
    for (int32 ca = 0; ca < fa.GetShape()->GetChildCount(); ++ca)
        for (int32 cb = 0; cb < fb.GetShape()->GetChildCount(); ++cb)
            if (b2TestOverlap(fa.GetShape(), ca, fb.GetShape(), cb, PoseOf(a), PoseOf(b))) {
                into.push_back({&a, &b});
                return;
            }
}

// Every pair touching now with a mover on one side at least: the sweep along x.
void FindTouching(const World& w, std::vector<Pair>& into) {
    into.clear();
    for (size_t i = 0; i < w.swept.size(); ++i) {
        const Swept& a = w.swept[i];
        for (size_t j = i + 1;
             j < w.swept.size() && w.swept[j].box.lowerBound.x <= a.box.upperBound.x; ++j) {
            const Swept& b = w.swept[j];
            if ((a.moves || b.moves) && b2TestOverlap(a.box, b.box)) Consider(a, b, into);
        }
    }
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

bool Holds(const std::vector<Pair>& pairs, const Pair& pair) {
    return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
}

// Hooks only change objects, never these lists, so they are walked as they stand.
void DispatchTriggers(const World& w) {
    for (const Pair& pair : w.touching)
        if (!Holds(w.touched, pair)) SendBoth(pair, Contact::Enter);
    for (const Pair& pair : w.touching)
        if (Holds(w.touched, pair)) SendBoth(pair, Contact::Stay);
    for (const Pair& pair : w.touched)
        if (!Holds(w.touching, pair)) SendBoth(pair, Contact::Exit);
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
    for (auto& [scene, w] : Worlds()) w->stale = true;  // what meets a mover may change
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

// Only a shape makes a collider count (ShapeChanged), so coming and going needs no sort.
void Physics2D::Register(Collider2D& collider) {
    WorldFor(collider.Object().GetScene()).colliders.push_back(&collider);
}

void Physics2D::Unregister(Collider2D& collider) {
    std::erase(WorldFor(collider.Object().GetScene()).colliders, &collider);
}

void Physics2D::Changed(const Scene& scene) {
    World& w = WorldFor(scene);
    w.stale = true;
    w.treeChanged = true;
}

// A track redrawn while a route is dragged is neither a mover nor met by one: the sweep
// stays as it is.
void Physics2D::ShapeChanged(const Collider2D& collider) {
    World& w = WorldFor(collider.Object().GetScene());
    w.treeChanged = true;
    uint32_t bit = 1u << collider.Object().Layer();
    if (IsMover(collider) || (bit & w.metLayers))
        w.stale = true;
    else
        w.stillLayers |= bit;
}

void Physics2D::Step(float seconds) {
    DropEmptyWorlds();
    for (auto& [scene, w] : Worlds()) {
        bool pushed = false;
        for (Rigidbody2D* body : w->bodies) {
            if (!body->PushTransform()) continue;
            pushed = true;
            if (!body->Moves()) w->treeChanged = true;
        }
        for (Collider2D* collider : w->colliders)
            if (collider->PushTransform()) pushed = w->treeChanged = true;
        // Who touches is seen where the bodies stand before they move, as Box2D does. The
        // boxes are those of the last sweep unless something was moved by hand since.
        Current(*scene);
        if (pushed) Sweep(*w);
        std::swap(w->touched, w->touching);
        FindTouching(*w, w->touching);
        for (Rigidbody2D* body : w->bodies) body->Advance(seconds);
        Sweep(*w);  // for the queries until the next step
        // A step of no time: Box2D's broad phase forgets which of its boxes moved, a list
        // that only grows otherwise.
        if (w->treeChanged) w->world.Step(0, 1, 1);
        w->treeChanged = false;
    }
    // After the steps: hooks may create and destroy objects again.
    for (auto& [scene, w] : Worlds()) DispatchTriggers(*w);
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

    bool Touches(const Collider2D& c) const {
        const b2Fixture& f = *c.Fixture();
        if (f.GetBody()->IsEnabled() && f.GetShape()->GetChildCount() > 1) return AnyEdgeTouches(f);
        for (int32 child = 0; child < f.GetShape()->GetChildCount(); ++child)
            if (ChildTouches(f, PoseOf(c), child)) return true;
        return false;
    }

    bool ChildTouches(const b2Fixture& f, const b2Transform& xf, int32 child) const {
        b2AABB childBox;
        f.GetShape()->ComputeAABB(&childBox, xf, child);
        return b2TestOverlap(childBox, near) &&
               b2TestOverlap(&circle, 0, f.GetShape(), child, at, xf);
    }

    // A chain in the tree: only the edges whose tree boxes meet `near` (each holds its
    // edge's own box) can pass the test above.
    bool AnyEdgeTouches(const b2Fixture& f) const {
        struct Edges {
            const CircleProbe* probe;
            const b2BroadPhase* broadPhase;
            const b2Fixture* fixture;
            bool touches = false;
            bool QueryCallback(int32 proxyId) {
                auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
                if (proxy->fixture == fixture &&
                    probe->ChildTouches(*fixture, fixture->GetBody()->GetTransform(),
                                        proxy->childIndex))
                    touches = true;
                return !touches;
            }
        };
        Edges edges{this, &f.GetBody()->GetWorld()->GetContactManager().m_broadPhase, &f};
        edges.broadPhase->Query(&edges, near);
        return edges.touches;
    }
};

// Hands the tree's finds on the layers to `visit`.
template <class Visit>
struct FixtureVisitor : b2QueryCallback {
    uint32_t mask;
    Visit* visit;
    FixtureVisitor(uint32_t m, Visit* v) : mask(m), visit(v) {}
    bool ReportFixture(b2Fixture* f) override {
        if (Collider2D* c = ColliderOf(f); InMask(*c, mask)) (*visit)(*c);
        return true;
    }
};

// Hands every hit of a ray on the layers to `note`, in no set order: sorted afterwards.
template <class Note>
struct RayVisitor : b2RayCastCallback {
    uint32_t mask;
    Note* note;
    RayVisitor(uint32_t m, Note* n) : mask(m), note(n) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (Collider2D* c = ColliderOf(f); InMask(*c, mask)) (*note)(*c, point, normal, fraction);
        return 1;
    }
};

// The layers the tree must be asked about: those with colliders not in the sweep.
uint32_t TreeLayers(const World& w, uint32_t mask) {
    return w.stillLayers & ~w.sweptLayers & mask;
}

// The swept colliders on the layers whose boxes meet `box`, left to right: from the first
// whose left side lies less than the widest box before it.
template <class Visit>
void ForSweptNear(const World& w, uint32_t mask, const b2AABB& box, Visit visit) {
    auto from = std::lower_bound(w.swept.begin(), w.swept.end(), box.lowerBound.x - w.widest,
                                 [](const Swept& s, float x) { return s.box.lowerBound.x < x; });
    for (auto s = from; s != w.swept.end() && s->box.lowerBound.x <= box.upperBound.x; ++s)
        if ((s->layerBit & mask) && b2TestOverlap(s->box, box)) visit(*s->collider);
}

}  // namespace

int Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask,
                             std::span<Collider2D*> results,
                             const std::function<bool(const Collider2D&)>& skip) {
    if (results.empty()) return 0;
    World& w = Current(SceneManager::ActiveScene());
    CircleProbe probe(center, radius);
    struct Query : b2QueryCallback {
        const CircleProbe* probe;
        const std::function<bool(const Collider2D&)>* skip;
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
            if (!(*skip && (*skip)(*c)) && probe->Touches(*c)) {
                out[count++] = c;
                return count < static_cast<int>(out.size());
            }
            if (missedCount < static_cast<int>(missed.size())) missed[missedCount++] = f;
            return true;
        }
    } query;
    query.probe = &probe;
    query.skip = &skip;
    query.mask = TreeLayers(w, layerMask);
    query.out = results;
    if (query.mask) w.world.QueryAABB(&query, probe.box);
    int count = query.count;
    ForSweptNear(w, layerMask, probe.box, [&](Collider2D& c) {
        if (count < static_cast<int>(results.size()) && !(skip && skip(c)) && probe.Touches(c))
            results[count++] = &c;
    });
    return count;
}

int Physics2D::RayCastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                          std::span<RaycastHit2D> results) {
    Vec2 d = direction.Normalized();
    if (distance <= 0 || d == Vec2{}) return 0;
    World& w = Current(SceneManager::ActiveScene());
    std::vector<RaycastHit2D>& found = HitScratch();
    Vec2 end = origin + d * distance;
    auto note = [&](Collider2D& c, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        if (found.size() < found.capacity())
            found.push_back({&c, {point.x, point.y}, {normal.x, normal.y}, fraction * distance});
    };
    RayVisitor<decltype(note)> query{TreeLayers(w, layerMask), &note};
    if (query.mask) w.world.RayCast(&query, {origin.x, origin.y}, {end.x, end.y});
    b2RayCastInput ray{{origin.x, origin.y}, {end.x, end.y}, 1};
    b2AABB box{{std::min(origin.x, end.x), std::min(origin.y, end.y)},
               {std::max(origin.x, end.x), std::max(origin.y, end.y)}};
    ForSweptNear(w, layerMask, box, [&](Collider2D& c) {
        for (int32 child = 0; child < c.Fixture()->GetShape()->GetChildCount(); ++child)
            if (b2RayCastOutput out; c.Fixture()->GetShape()->RayCast(&out, ray, PoseOf(c), child))
                note(c, ray.p1 + out.fraction * (ray.p2 - ray.p1), out.normal, out.fraction);
    });
    return NearestEach(found, results);
}

int Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                             uint32_t layerMask, std::span<RaycastHit2D> results) {
    Vec2 d = direction.Normalized();
    Vec2 end = origin + d * distance;
    World& w = Current(SceneManager::ActiveScene());
    std::vector<RaycastHit2D>& found = HitScratch();
    b2CircleShape circle;
    circle.m_radius = radius;
    auto cast = [&](Collider2D& c) {
        const b2Fixture& f = *c.Fixture();
        const b2Shape* shape = f.GetShape();
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            b2ShapeCastInput input;
            input.proxyA.Set(shape, child);
            input.proxyB.Set(&circle, 0);
            input.transformA = PoseOf(c);
            input.transformB.Set({origin.x, origin.y}, 0);
            input.translationB = {end.x - origin.x, end.y - origin.y};
            b2ShapeCastOutput output;
            if (b2ShapeCast(&output, &input) && found.size() < found.capacity())
                found.push_back({&c,
                                 {output.point.x, output.point.y},
                                 {output.normal.x, output.normal.y},
                                 output.lambda * distance});
        }
    };
    FixtureVisitor<decltype(cast)> query{TreeLayers(w, layerMask), &cast};
    b2AABB box{{std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius},
               {std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius}};
    if (query.mask) w.world.QueryAABB(&query, box);
    ForSweptNear(w, layerMask, box, cast);
    return NearestEach(found, results);
}

namespace {

// Distance from `point` to one child of a shape (an edge of a chain, say).
b2DistanceOutput DistanceToChild(const b2Fixture& f, const b2Transform& pose, int32 child,
                                 Vec2 point) {
    b2CircleShape dot;
    dot.m_radius = 0;
    b2DistanceInput input;
    input.proxyA.Set(f.GetShape(), child);
    input.proxyB.Set(&dot, 0);
    input.transformA = pose;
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
    const b2Transform* pose;
    Vec2 point;
    float bestDistance = -1;
    Vec2 best;
    void Consider(int32 child) {
        b2DistanceOutput out = DistanceToChild(*fixture, *pose, child, point);
        if (bestDistance < 0 || out.distance < bestDistance) {
            bestDistance = out.distance;
            best = {out.pointA.x, out.pointA.y};
        }
    }
    bool QueryCallback(int32 proxyId) {
        auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
        if (proxy->fixture == fixture) Consider(proxy->childIndex);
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
    ChildQuery query{&broadPhase, f, &PoseOf(collider), point, -1, point};
    if (!f->GetBody()->IsEnabled()) {  // a mover, outside the tree: its few children
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
            query.Consider(child);
        return query.bestDistance < 0 ? point : query.best;
    }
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
