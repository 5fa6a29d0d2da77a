#pragma once

#include "engine/math/Vec2.h"
#include "engine/physics/BodySync.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class Rigidbody2D;

// A shape in the physics world: part of the Rigidbody2D on its object or a parent,
// or, with none, of a static body of its own. Nothing collides: a pair with a
// trigger on one side reports its overlaps. Its layer is its object's layer.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset;
    // Colliders of one group never meet (the parts of one machine): no contact is made
    // for them. Asked when a pair comes near, so a change holds for pairs met afterwards.
    ObjectRef<EngineObject> group;

    void SetTrigger(bool trigger);
    b2Fixture* Fixture() const { return fixture; }
    Rigidbody2D* AttachedRigidbody() const;
    // Rebuilds the shape after its size or points changed.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // How this object's local space (before the offset) sits in the body's frame.
    struct BodyFrame {
        Vec2 position;
        float rotationDegrees;
        Vec2 scale;
        Vec2 ToBody(Vec2 local) const;
        float ScaleLength(float length) const;
    };
    // Makes the shape in the body's frame and adds it with `def`; nullptr when the
    // shape cannot be made (too few points, say).
    virtual b2Fixture* CreateFixture(b2Body& body, const BodyFrame& frame,
                                     const b2FixtureDef& def) = 0;

private:
    friend class Physics2D;
    friend class Rigidbody2D;
    void Attach();
    void Detach();
    // Keeps a body of its own where its object is; whether it had to move.
    bool PushTransform();

    b2Fixture* fixture = nullptr;
    b2Body* ownBody = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    BodySync sync;
};

}  // namespace engine
