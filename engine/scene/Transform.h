#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {

class SceneObject;

// Position, rotation about z and scale of one scene object, relative to its parent.
// The world values are kept once worked out, until this transform or one above it
// changes: a vehicle's parts read them many times a step.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat r);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const { return World().position; }
    void SetPosition(Vec3 world);
    Quat Rotation() const { return World().rotation; }
    void SetRotation(Quat world);
    Vec3 LossyScale() const { return World().scale; }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 point) const;
    // The object's local +x and +y axes in the world.
    Vec3 Right() const { return Quat::RotateBy(Turned().cos, Turned().sin, {1, 0, 0}); }
    Vec3 Up() const { return Quat::RotateBy(Turned().cos, Turned().sin, {0, 1, 0}); }

    SceneObject& Owner() const { return owner; }
    // This transform and all below it work their world values out afresh (the parent
    // changed, say).
    void Moved();
    // Goes up whenever the world values change after being read: one who read them and
    // sees the same count knows they still hold.
    unsigned Changes() const { return changes; }

private:
    struct WorldValues {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        // Of the turn, worked out on the first question that needs them: most steps
        // a moving vehicle is asked only where it is.
        bool turnKnown = false;
        float cos = 1;
        float sin = 0;
        // Of the opposite turn, worked out on the first way back into local space.
        bool inverseKnown = false;
        float inverseCos = 1;
        float inverseSin = 0;
    };
    const WorldValues& World() const;
    // The world values with the cosine and sine of the turn known.
    const WorldValues& Turned() const;
    const Transform* ParentTransform() const;

    SceneObject& owner;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::One();
    // Whenever this is stale, so is every one below it.
    mutable bool worldKnown = false;
    unsigned changes = 0;
    mutable WorldValues world;
};

}  // namespace engine
