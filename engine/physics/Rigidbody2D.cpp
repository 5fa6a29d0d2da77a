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
    return body ? body->GetAngle() / kDegToRad : Object().transform.Rotation().z;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!body) {
        Object().transform.SetRotation(Quat::Euler(degrees));
        return;
    }
    body->SetTransform(body->GetPosition(), degrees * kDegToRad);
    centerKnown = false;
}

Vec2 Rigidbody2D::Position() const {
    if (!body) return Object().transform.Position().XY();
    b2Vec2 p = body->GetPosition();
    return {p.x, p.y};
}

// A body at rest joins Box2D's tree; one that moves is kept out of it.
void Rigidbody2D::SetBodyType(BodyType type) {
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
    if (!sync.Push(*body, Object().transform)) return false;
    centerKnown = false;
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
    float angle = body->GetAngle();
    // The body's turn was set from this same angle.
    const b2Rot& turn = body->GetTransform().q;
    body->SetTransform(center - b2Mul(turn, body->GetLocalCenter()), angle);
    Transform& t = Object().transform;
    b2Vec2 p = body->GetPosition();
    t.SetPosition({p.x, p.y, t.Position().z});
    t.SetRotation(Quat::Euler(angle / kDegToRad));
    sync.Record(t);
}

}  // namespace engine
