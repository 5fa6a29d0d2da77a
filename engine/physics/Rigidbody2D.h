#pragma once

#include "engine/math/Vec2.h"
#include "engine/physics/BodySync.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

enum class BodyType { Static, Kinematic, Dynamic };

// A Box2D body that follows its object. Code sets velocity and rotation; the world
// integrates them, and the object's transform follows after every step. Moving the
// object by hand moves the body with it.
class Rigidbody2D : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees about z.
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 Position() const;
    void SetBodyType(BodyType type);

    b2Body* Body() const { return body; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    // Called around every world step.
    void PushTransform();
    void PullTransform();

    b2Body* body = nullptr;
    BodySync sync;
    Vec2 pendingVelocity;
    float pendingRotation = 0;
    bool hasPendingRotation = false;
};

}  // namespace engine
