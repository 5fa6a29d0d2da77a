/*
 * Builds the Box2D fixture for a polygon whose points are given in the object's space. The points
 * are shifted by the collider's offset, mapped through the body frame and handed over; a wrong
 * count gives a warning and null.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

b2Fixture* PolygonCollider2D::CreateFixture(b2Body& body, const BodyFrame& frame,
                                            const b2FixtureDef& def) {
    // This bound also keeps the loop below inside the fixed-size vertices array.
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
        Log::Warning("PolygonCollider2D on '" + Object().Name() + "' needs 3 to 8 points");
        return nullptr;
    }
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 b = frame.ToBody(points[i] + offset);
        vertices[i] = {b.x, b.y};
    }
    b2PolygonShape polygon;
    polygon.Set(vertices, static_cast<int32>(points.size()));
    b2FixtureDef withShape = def;
    withShape.shape = &polygon;
    // Box2D clones the shape here, so the local polygon may go out of scope.
    return body.CreateFixture(&withShape);
}

}  // namespace engine
