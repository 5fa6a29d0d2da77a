/*
 * Builds a Box2D polygon from the box's four corners, each shifted by offset and then carried into
 * the body's frame.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

namespace engine {

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, const BodyFrame& frame,
                                        const b2FixtureDef& def) {
    Vec2 h = size * 0.5f;
    const Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    b2Vec2 vertices[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 b = frame.ToBody(corners[i] + offset);
        vertices[i] = {b.x, b.y};
    }
    b2PolygonShape box;
    box.Set(vertices, 4);
    b2FixtureDef withShape = def;
    withShape.shape = &box;
    // Box2D clones the shape, so the local box may go out of scope afterwards.
    return body.CreateFixture(&withShape);
}

}  // namespace engine
