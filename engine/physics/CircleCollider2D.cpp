/*
 * Builds a circle fixture from the collider's offset and radius, both carried into the body's
 * frame.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>

namespace engine {

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, const BodyFrame& frame,
                                           const b2FixtureDef& def) {
    b2CircleShape circle;
    Vec2 center = frame.ToBody(offset);
    circle.m_p = {center.x, center.y};
    circle.m_radius = frame.ScaleLength(radius);
    // A scaled radius of zero or less makes no fixture, so callers must expect null.
    if (circle.m_radius <= 0) return nullptr;
    b2FixtureDef withShape = def;
    withShape.shape = &circle;
    return body.CreateFixture(&withShape);
}

}  // namespace engine
