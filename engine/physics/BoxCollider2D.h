/*
 * Declares a box collider whose size gives full side lengths, halved when the fixture is built.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

protected:
    b2Fixture* CreateFixture(b2Body& body, const BodyFrame& frame,
                             const b2FixtureDef& def) override;
};

}  // namespace engine
