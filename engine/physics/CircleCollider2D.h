/*
 * A collider sized by `radius`; a new value counts only once attaching calls CreateFixture again.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    b2Fixture* CreateFixture(b2Body& body, const BodyFrame& frame,
                             const b2FixtureDef& def) override;
};

}  // namespace engine
