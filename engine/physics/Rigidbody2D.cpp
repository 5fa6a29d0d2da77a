#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <numbers>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

b2BodyType ToBox2D(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

// Colliders on this object and below, which attach to the nearest body above them.
template <class Visit>
void ForEachCollider(SceneObject& object, Visit visit) {
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* c = dynamic_cast<Collider2D*>(&object.ComponentAt(i))) visit(*c);
    for (size_t i = 0; i < object.ChildCount(); ++i) ForEachCollider(object.Child(i), visit);
}

}  // namespace

Vec2 Rigidbody2D::Velocity() const {
    if (!body) return pendingVelocity;
    b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    pendingVelocity = velocity;
    if (body) body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::Rotation() const {
    return body ? body->GetAngle() / kDegToRad : Object().transform.Rotation().z;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!body) {
        Object().transform.SetRotation(Quat::Euler(degrees));
        return;
    }
    body->SetTransform(body->GetPosition(), degrees * kDegToRad);
}

Vec2 Rigidbody2D::Position() const {
    if (!body) return Object().transform.Position().XY();
    b2Vec2 p = body->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType = type;
    if (body) body->SetType(ToBox2D(type));
}

void Rigidbody2D::OnEnable() {
    const Transform& t = Object().transform;
    b2BodyDef def;
    def.type = ToBox2D(bodyType);
    def.position = {t.Position().x, t.Position().y};
    def.angle = t.Rotation().z * kDegToRad;
    def.linearVelocity = {pendingVelocity.x, pendingVelocity.y};
    def.gravityScale = 0;
    body = Physics2D::WorldOf(Object().GetScene()).CreateBody(&def);
    sync.Record(t);
    Physics2D::Register(*this);
    // Colliders that woke first made bodies of their own; bring them onto this one.
    ForEachCollider(Object(), [this](Collider2D& c) {
        if (c.IsActiveAndEnabled() && c.Object().GetComponentInParent<Rigidbody2D>() == this) {
            c.Detach();
            c.Attach();
        }
    });
}

void Rigidbody2D::OnDisable() {
    ForEachCollider(Object(), [this](Collider2D& c) {
        if (c.rigidbody == this) c.Detach();
    });
    pendingVelocity = Velocity();
    body->GetWorld()->DestroyBody(body);
    body = nullptr;
    Physics2D::Unregister(*this);
}

void Rigidbody2D::PushTransform() {
    sync.Push(*body, Object().transform);
}

void Rigidbody2D::PullTransform() {
    if (bodyType == BodyType::Static) return;
    Transform& t = Object().transform;
    b2Vec2 p = body->GetPosition();
    t.SetPosition({p.x, p.y, t.Position().z});
    t.SetRotation(Quat::Euler(body->GetAngle() / kDegToRad));
    sync.Record(t);
}

}  // namespace engine
