#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A convex polygon of three to eight points.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;

protected:
    b2Fixture* CreateFixture(b2Body& body, const BodyFrame& frame,
                             const b2FixtureDef& def) override;
};

}  // namespace engine
