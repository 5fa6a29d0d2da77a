#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {

class SceneObject;

// Position, rotation about z and scale of one scene object, relative to its parent.
// World values are worked out on demand from the parent chain: trees are shallow.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p) { localPosition = p; }
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat r) { localRotation = r; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s) { localScale = s; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 LossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // The object's local +x and +y axes in the world.
    Vec3 Right() const { return Rotation().Rotate({1, 0, 0}); }
    Vec3 Up() const { return Rotation().Rotate({0, 1, 0}); }

    SceneObject& Owner() const { return owner; }

private:
    const Transform* ParentTransform() const;

    SceneObject& owner;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::One();
};

}  // namespace engine
