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

// The 2D physics of every scene: one Box2D world each, with gravity 0. Trigger
// overlaps found during a step are delivered after it (enter, stay, exit), when
// objects may be created and destroyed again. Queries search the active scene's
// world and fill buffers the caller owns.
class Physics2D {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kMaxQueryHits = 64;

    // Whether objects on these layers collide and report overlaps (all do by default).
    static void SetLayerCollision(int layerA, int layerB, bool collide);
    static bool LayersCollide(int layerA, int layerB);

    // The colliders overlapping the circle; returns how many were written.
    static int OverlapCircle(Vec2 center, float radius, uint32_t layerMask,
                             std::span<Collider2D*> results);
    // The colliders OverlapCircle finds, less those `skip` accepts, in no set order.
    // `skip` is asked before the exact test, so a caller's own parts cost little.
    static int OverlapCircleAnyOrder(Vec2 center, float radius, uint32_t layerMask,
                                     const std::function<bool(const Collider2D&)>& skip,
                                     std::span<Collider2D*> results);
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
};

}  // namespace engine
