#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
    SceneObject* parent = owner.Parent();
    return parent ? &parent->transform : nullptr;
}

Vec3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = ParentTransform();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat world) {
    const Transform* parent = ParentTransform();
    localRotation = parent ? parent->Rotation().Inverse() * world : world;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? Vec3::Scale(parent->LossyScale(), localScale) : localScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Position() + Rotation().Rotate(Vec3::Scale(LossyScale(), local));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 unrotated = Rotation().Inverse().Rotate(world - Position());
    Vec3 s = LossyScale();
    auto safe = [](float v) { return v == 0 ? 1.0f : v; };
    return {unrotated.x / safe(s.x), unrotated.y / safe(s.y), unrotated.z / safe(s.z)};
}

}  // namespace engine
