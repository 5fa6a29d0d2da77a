/*
 * Builds and rearranges the object tree, in which a parent owns its children, a scene owns its
 * roots, and plain pointers lead back up. Changes of activity or parent end by refreshing the
 * subtree, which lets Lifecycle call the hooks that are due. Destroying through this class only
 * queues a request for a later flush.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene& scene) : name(std::move(name)), scene(&scene) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (parent) {
        // A child lives in its parent's scene, whichever scene is active or being built.
        auto child = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), *parent->scene));
        child->parent = parent;
        parent->children.push_back(std::move(child));
        return *parent->children.back();
    }
    return SceneManager::SceneForNewObjects().CreateObject(std::move(name));
}

void SceneObject::Destroy(SceneObject& object) {
    Lifecycle::RequestDestroy(object);
}

void SceneObject::Destroy(Component& component) {
    Lifecycle::RequestDestroy(component);
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= kLayerCount) {
        Log::Warning("Layer " + std::to_string(value) + " of '" + name + "' is outside 0..31");
        return;
    }
    // Setting the same layer again leaves the counter alone, so lists kept by layer need no
    // refresh.
    if (value == layer) return;
    layer = value;
    ++scene->layerChanges;
}

bool SceneObject::ActiveInHierarchy() const {
    // One inactive ancestor is enough to make the object inactive, whatever its own flag says.
    for (const SceneObject* o = this; o; o = o->parent)
        if (!o->activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshHierarchy();
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // Walks up from the new parent. With A above B above C, parenting A under C meets A on the way
    // and is refused, since it would close a loop.
    for (SceneObject* o = newParent; o; o = o->parent)
        if (o == this) {
            Log::Error("Cannot parent '" + name + "' under its own descendant");
            return;
        }
    // Read before relinking, while the old parent still applies.
    Vec3 position = transform.Position();
    Quat rotation = transform.Rotation();
    // `parent` tells who owns the object, so the release must come before it changes.
    std::unique_ptr<SceneObject> self = parent ? parent->Release(*this) : scene->Release(*this);
    parent = newParent;
    if (newParent) {
        MoveToScene(*newParent->scene);
        newParent->children.push_back(std::move(self));
    } else {
        // Without a parent, the object becomes a root of the scene it is already in.
        scene->roots.push_back(std::move(self));
    }
    transform.Moved();
    if (worldPositionStays) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    }
    RefreshHierarchy();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // Stays valid after the move below, which passes on the pointer and not the component.
    Component& c = *component;
    components.push_back(std::move(component));
    // Registering comes first, because the refresh may run hooks and marks the component on lists
    // it must already be on.
    Lifecycle::Register(c);
    Lifecycle::Refresh(c);
}

std::unique_ptr<SceneObject> SceneObject::Release(SceneObject& child) {
    // `child` must be a direct child; the result is used unchecked.
    auto it = std::find_if(children.begin(), children.end(),
                           [&](const auto& c) { return c.get() == &child; });
    std::unique_ptr<SceneObject> released = std::move(*it);
    children.erase(it);
    return released;
}

void SceneObject::MoveToScene(Scene& target) {
    scene = &target;
    for (auto& child : children) child->MoveToScene(target);
}

// Runs the enable and disable hooks of this subtree after its activity may have
// changed. Index loops: hooks may add components or children as we go.
void SceneObject::RefreshHierarchy() {
    for (size_t i = 0; i < components.size(); ++i) Lifecycle::Refresh(*components[i]);
    for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshHierarchy();
}

}  // namespace engine
