#pragma once

#include <box2d/b2_math.h>

#include "engine/math/Vec2.h"
#include "engine/physics/BodySync.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

enum class BodyType { Static, Kinematic, Dynamic };

// A body that carries its object's colliders. One that is not static moves by its
// velocity every physics step and meets other colliders through triggers; nothing pushes
// it. A turn takes effect on the body at once and on the object after the next step.
// Moving the object by hand moves the body with it.
class Rigidbody2D : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 v) { velocity = v; }
    // Degrees about z.
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 Position() const;
    void SetBodyType(BodyType type);
    bool Moves() const { return bodyType != BodyType::Static; }

    b2Body* Body() const { return body; }
    // Where the body stands. Box2D's copy of a moving body's pose is put right only
    // before Box2D itself reads it (a shape or the body type changes).
    const b2Transform& Pose() const { return pose; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    friend class Collider2D;
    // Before a step: the body follows an object moved by hand; whether it had to.
    bool PushTransform();
    // The step: the centre of mass along the velocity, and the object after the body.
    void Advance(float seconds);
    // Puts the body where b2Body::SetTransform would.
    void Place(b2Vec2 position, float radians);
    void SyncBody();

    b2Body* body = nullptr;
    BodySync sync;
    Vec2 velocity;
    b2Transform pose;
    float angle = 0;
    bool bodyCurrent = true;  // Box2D's copy of the pose is this one
    // Where the centre of mass is, kept apart from the pose so that steps add up exactly
    // as a Box2D world's would. Not known only after a shape or the body type changed,
    // and then Box2D's own is right.
    b2Vec2 center;
    bool centerKnown = false;
};

}  // namespace engine
