/*
 * Ties a collider to Box2D between enabling and disabling. Attach picks the body, a rigidbody's or
 * a static one made here, and has the subclass's CreateFixture add the shape; Detach undoes this.
 * Refresh runs both, so a changed shape is built anew. Physics2D hears of shape changes through
 * ShapeChanged, and PushTransform moves the collider's own body after its object.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <numbers>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

Vec2 Rotate(Vec2 v, float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// Scales, turns, then shifts: local (1, 0) with scale (2, 1), rotation 90 and position (3, 0)
// becomes (2, 0), (0, 2), then (3, 2).
Vec2 Collider2D::BodyFrame::ToBody(Vec2 local) const {
    return position + Rotate({local.x * scale.x, local.y * scale.y}, rotationDegrees);
}

// One length cannot follow two scales, so the larger magnitude wins: 0.5 under scale (-2, 1) gives
// 1.
float Collider2D::BodyFrame::ScaleLength(float length) const {
    return length * std::max(std::abs(scale.x), std::abs(scale.y));
}

void Collider2D::SetTrigger(bool trigger) {
    isTrigger = trigger;
    if (fixture) fixture->SetSensor(trigger);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return rigidbody;
}

void Collider2D::Refresh() {
    if (!IsActiveAndEnabled()) return;
    Detach();
    Attach();
}

void Collider2D::OnEnable() {
    Physics2D::Register(*this);
    Attach();
}

void Collider2D::OnDisable() {
    Detach();
    Physics2D::Unregister(*this);
}

void Collider2D::Attach() {
    const Transform& t = Object().transform;
    Vec3 scale = t.LossyScale();
    BodyFrame frame{{}, 0, {scale.x, scale.y}};
    Rigidbody2D* rb = Object().GetComponentInParent<Rigidbody2D>();
    b2Body* body = nullptr;
    if (rb && rb->Body()) {
        const Transform& bt = rb->Object().transform;
        float bodyRotation = bt.Rotation().z;
        // The world offset turned back by the body's angle: a collider 1 above a body turned 90
        // degrees sits at (1, 0).
        frame.position = Rotate((t.Position() - bt.Position()).XY(), -bodyRotation);
        frame.rotationDegrees = t.Rotation().z - bodyRotation;
        rb->SyncBody();  // Box2D reads the pose to place the new mass
        body = rb->Body();
        rigidbody = rb;
    } else if (!rb) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {t.Position().x, t.Position().y};
        def.angle = t.Rotation().z * kDegToRad;
        ownBody = Physics2D::WorldOf(Object().GetScene()).CreateBody(&def);
        sync.Record(t);
        body = ownBody;
    } else {
        return;  // its rigidbody is switched off; it attaches again when that wakes
    }
    b2FixtureDef def;
    def.isSensor = isTrigger;
    def.density = 1;
    def.friction = 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture = CreateFixture(*body, frame, def);
    if (rigidbody) rigidbody->centerKnown = false;  // the mass moved
    Physics2D::ShapeChanged(*this);
}

// ShapeChanged reads `rigidbody` to tell whether this is a mover, so the pointers are cleared
// last.
void Collider2D::Detach() {
    if (fixture) Physics2D::ShapeChanged(*this);  // while it is still what it was
    if (rigidbody) rigidbody->SyncBody();
    // A body of its own takes its fixture along when it is destroyed below.
    if (fixture && !ownBody) fixture->GetBody()->DestroyFixture(fixture);
    if (rigidbody) rigidbody->centerKnown = false;
    if (ownBody) ownBody->GetWorld()->DestroyBody(ownBody);
    fixture = nullptr;
    ownBody = nullptr;
    rigidbody = nullptr;
}

bool Collider2D::PushTransform() {
    if (!ownBody || !sync.Follow(Object().transform)) return false;
    ownBody->SetTransform({sync.position.x, sync.position.y}, sync.rotation * kDegToRad);
    return true;
}

}  // namespace engine
