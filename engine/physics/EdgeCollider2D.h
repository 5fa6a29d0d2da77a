#pragma once

#include <box2d/b2_math.h>

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A polyline of edges, such as a track.
class EdgeCollider2D : public Collider2D {
public:
    // Points in the object's local space, assigned in one go.
    void SetPoints(const Vec2* points, size_t count);
    const std::vector<Vec2>& Points() const { return points; }

protected:
    b2Fixture* CreateFixture(b2Body& body, const BodyFrame& frame,
                             const b2FixtureDef& def) override;

private:
    std::vector<Vec2> points;
    std::vector<b2Vec2> scratch;
};

}  // namespace engine
