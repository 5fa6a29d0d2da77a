#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Colliders on this object and below, which attach to the nearest body above them.
template <class Visit>
void ForEachCollider(SceneObject& object, Visit visit) {
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* c = dynamic_cast<Collider2D*>(&object.ComponentAt(i))) visit(*c);
    for (size_t i = 0; i < object.ChildCount(); ++i) ForEachCollider(object.Child(i), visit);
}

}  // namespace

float Rigidbody2D::Rotation() const {
    return body ? angle / kDegToRad : Object().transform.Rotation().z;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!body) {
        Object().transform.SetRotation(Quat::Euler(degrees));
        return;
    }
    Place(pose.p, degrees * kDegToRad);
}

Vec2 Rigidbody2D::Position() const {
    if (!body) return Object().transform.Position().XY();
    return {pose.p.x, pose.p.y};
}

// The same sums as b2Body::SetTransform; a body that moves keeps them to itself, as
// nothing in Box2D reads where it stands until SyncBody.
void Rigidbody2D::Place(b2Vec2 position, float radians) {
    angle = radians;
    if (!Moves()) {
        body->SetTransform(position, radians);
        pose = body->GetTransform();
        centerKnown = false;
        return;
    }
    pose.Set(position, radians);
    center = b2Mul(pose, body->GetLocalCenter());
    centerKnown = true;
    bodyCurrent = false;
}

void Rigidbody2D::SyncBody() {
    if (!body || bodyCurrent) return;
    body->SetTransform(pose.p, angle);
    bodyCurrent = true;
}

// A body at rest joins Box2D's tree; one that moves is kept out of it.
void Rigidbody2D::SetBodyType(BodyType type) {
    SyncBody();
    bodyType = type;
    if (!body) return;
    body->SetType(Moves() ? b2_dynamicBody : b2_staticBody);
    body->SetEnabled(!Moves());
    centerKnown = false;
    Physics2D::Changed(Object().GetScene());
}

void Rigidbody2D::OnEnable() {
    const Transform& t = Object().transform;
    b2BodyDef def;
    // Box2D keeps the shapes and the mass for queries and overlap tests; it never moves it.
    def.type = Moves() ? b2_dynamicBody : b2_staticBody;
    def.position = {t.Position().x, t.Position().y};
    def.angle = t.Rotation().z * kDegToRad;
    def.enabled = !Moves();
    body = Physics2D::WorldOf(Object().GetScene()).CreateBody(&def);
    pose = body->GetTransform();
    angle = body->GetAngle();
    bodyCurrent = true;
    centerKnown = false;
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
    body->GetWorld()->DestroyBody(body);
    body = nullptr;
    Physics2D::Unregister(*this);
}

bool Rigidbody2D::PushTransform() {
    if (!sync.Follow(Object().transform)) return false;
    Place({sync.position.x, sync.position.y}, sync.rotation * kDegToRad);
    return true;
}

// The sums of a Box2D island with no forces: the centre moves by h·v, and the body's
// origin is put back from it.
void Rigidbody2D::Advance(float seconds) {
    if (!Moves()) return;
    if (!centerKnown) center = body->GetWorldCenter();
    centerKnown = true;
    b2Vec2 v(velocity.x, velocity.y);
    center += seconds * v;
    pose.p = center - b2Mul(pose.q, body->GetLocalCenter());
    bodyCurrent = false;
    Transform& t = Object().transform;
    t.SetPosition({pose.p.x, pose.p.y, t.Position().z});
    t.SetRotation(Quat::Euler(angle / kDegToRad));
    sync.Record(t);
}

}  // namespace engine
