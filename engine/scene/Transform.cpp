#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/SceneObject.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
    SceneObject* parent = owner.Parent();
    return parent ? &parent->transform : nullptr;
}

const Transform::WorldValues& Transform::World() const {
    if (worldKnown) return world;
    if (const Transform* parent = ParentTransform()) {
        world.position = parent->TransformPoint(localPosition);
        world.rotation = parent->Rotation() * localRotation;
        world.scale = Vec3::Scale(parent->LossyScale(), localScale);
    } else {
        world.position = localPosition;
        world.rotation = localRotation;
        world.scale = localScale;
    }
    world.cos = std::cos(world.rotation.Radians());
    world.sin = std::sin(world.rotation.Radians());
    worldKnown = true;
    return world;
}

void Transform::Moved() {
    if (!worldKnown) return;
    worldKnown = false;
    for (size_t i = 0; i < owner.ChildCount(); ++i) owner.Child(i).transform.Moved();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition = p;
    Moved();
}

void Transform::SetLocalRotation(Quat r) {
    localRotation = r;
    Moved();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale = s;
    Moved();
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quat world) {
    const Transform* parent = ParentTransform();
    SetLocalRotation(parent ? parent->Rotation().Inverse() * world : world);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const WorldValues& w = World();
    return w.position + Quat::RotateBy(w.cos, w.sin, Vec3::Scale(w.scale, local));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 unrotated = Rotation().Inverse().Rotate(world - Position());
    Vec3 s = LossyScale();
    auto safe = [](float v) { return v == 0 ? 1.0f : v; };
    return {unrotated.x / safe(s.x), unrotated.y / safe(s.y), unrotated.z / safe(s.z)};
}

}  // namespace engine
