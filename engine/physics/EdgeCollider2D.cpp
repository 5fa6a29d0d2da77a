/*
 * SetPoints stores the points, and CreateFixture, reached through Refresh or enabling, turns them
 * into one Box2D chain.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_chain_shape.h>
#include <box2d/b2_fixture.h>

namespace engine {

void EdgeCollider2D::SetPoints(const Vec2* newPoints, size_t count) {
    points.assign(newPoints, newPoints + count);
    Refresh();
}

b2Fixture* EdgeCollider2D::CreateFixture(b2Body& body, const BodyFrame& frame,
                                         const b2FixtureDef& def) {
    scratch.clear();
    for (Vec2 p : points) {
        Vec2 b = frame.ToBody(p + offset);
        // Box2D refuses chains with points closer than its linear slop.
        if (!scratch.empty() && b2DistanceSquared(scratch.back(), {b.x, b.y}) < 0.005f * 0.005f)
            continue;
        // Distance is measured from the last point kept: of x = 0, 0.003 and 0.006, only the
        // middle one is dropped.
        scratch.push_back({b.x, b.y});
    }
    if (scratch.size() < 2) return nullptr;
    b2ChainShape chain;
    chain.CreateChain(scratch.data(), static_cast<int32>(scratch.size()), scratch.front(),
                      scratch.back());
    // `def` is const, so the shape goes into a copy; Box2D clones the chain, so a local one will
    // do.
    b2FixtureDef withShape = def;
    withShape.shape = &chain;
    return body.CreateFixture(&withShape);
}

}  // namespace engine
