/*
 * Treats the local values as the source and derives world values from them on first read, going up
 * through the parents. Setters store a local value, then mark this transform and its subtree stale
 * through Moved; the world setters first convert through the parent. Sines and cosines are cached
 * apart from the rest, so they are computed only when a point or axis needs turning.
 */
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
    // Both cached turns belong to the previous rotation.
    world.turnKnown = false;
    world.inverseKnown = false;
    worldKnown = true;
    return world;
}

const Transform::WorldValues& Transform::Turned() const {
    World();
    if (!world.turnKnown) {
        world.cos = std::cos(world.rotation.Radians());
        world.sin = std::sin(world.rotation.Radians());
        world.turnKnown = true;
    }
    return world;
}

void Transform::Moved() {
    // Working out a child's values also works out its parent's, so below a stale transform nothing
    // is fresh and the walk can stop. Two moves with no read between them raise the count once.
    if (!worldKnown) return;
    worldKnown = false;
    ++changes;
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
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as (14 - 10) / 2 =
    // 2.
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quat world) {
    const Transform* parent = ParentTransform();
    SetLocalRotation(parent ? parent->Rotation().Inverse() * world : world);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const WorldValues& w = Turned();
    return w.position + Quat::RotateBy(w.cos, w.sin, Vec3::Scale(w.scale, local));
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    World();
    if (!world.inverseKnown) {
        world.inverseCos = std::cos(world.rotation.Inverse().Radians());
        world.inverseSin = std::sin(world.rotation.Inverse().Radians());
        world.inverseKnown = true;
    }
    Vec3 unrotated = Quat::RotateBy(world.inverseCos, world.inverseSin, point - world.position);
    Vec3 s = world.scale;
    // A zero scale cannot be undone; dividing by 1 keeps the result finite.
    auto safe = [](float v) { return v == 0 ? 1.0f : v; };
    return {unrotated.x / safe(s.x), unrotated.y / safe(s.y), unrotated.z / safe(s.z)};
}

}  // namespace engine
