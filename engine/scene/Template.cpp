/*
 * Builds an object tree from a named recipe: the root is created and placed before the builder
 * fills it, so builder code already sees the final parent and world pose.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Lifecycle.h"

namespace engine {

TemplateBase::TemplateBase(std::string name, Builder builder)
    : name(std::move(name)), builder(std::move(builder)) {
    static int lastId = 0;
    id = ++lastId;
}

SceneObject& TemplateBase::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    AwakeBatch batch;
    SceneObject& root = SceneObject::Create(name, parent);
    Place(root, position, rotation, parent);
    if (builder) builder(root);
    return root;
}

void Place(SceneObject& object, Vec3 position, Quat rotation, SceneObject* parent) {
    // The parent must be set first, because the world values below are converted to local ones
    // through it.
    object.SetParent(parent, false);
    object.transform.SetPosition(position);
    object.transform.SetRotation(rotation);
}

}  // namespace engine
