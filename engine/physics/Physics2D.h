#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "engine/math/Vec2.h"

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;
class Scene;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

// The 2D physics of every scene. Box2D keeps the shapes, answers queries and tests
// overlaps, but never moves a body: nothing here collides, things only meet. Colliders on bodies
// that move stay out of Box2D's tree, in a list of their own swept along x, so the tree of
// tracks stands still. Each step moves the bodies by their velocities, then finds the pairs
// that touch where at least one side moves and one is a trigger; enter, stay and exit are
// delivered after it, when objects may be created and destroyed again. Queries search the
// active scene's world and fill buffers the caller owns.
class Physics2D {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kMaxQueryHits = 64;

    // Whether objects on these layers collide and report overlaps (all do by default).
    static void SetLayerCollision(int layerA, int layerB, bool collide);
    static bool LayersCollide(int layerA, int layerB);

    // The colliders overlapping the circle, those standing still first; returns how many
    // were written. `skip`, when given, turns colliders down before the exact test, so a
    // caller's own parts cost little.
    static int OverlapCircle(Vec2 center, float radius, uint32_t layerMask,
                             std::span<Collider2D*> results,
                             const std::function<bool(const Collider2D&)>& skip = nullptr);
    // Every collider along the ray, nearest first, each once.
    static int RayCastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                          std::span<RaycastHit2D> results);
    // Every collider a moving circle would touch, nearest first, each once.
    static int CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                             uint32_t layerMask, std::span<RaycastHit2D> results);
    // The point of the collider nearest to `point` (the point itself when inside).
    static Vec2 ClosestPoint(const Collider2D& collider, Vec2 point);

    // The engine's frame loop runs this once per fixed step.
    static void Step(float seconds);
    static void Reset();

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    static b2World& WorldOf(const Scene& scene);
    static void Register(Rigidbody2D& body);
    static void Unregister(Rigidbody2D& body);
    static void Register(Collider2D& collider);
    static void Unregister(Collider2D& collider);
    // A body started or stopped moving.
    static void Changed(const Scene& scene);
    // A collider got or is about to lose its shape.
    static void ShapeChanged(const Collider2D& collider);
};

}  // namespace engine
