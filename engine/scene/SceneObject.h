#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EngineObject.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// A node of the scene tree: a name, an active flag, a layer, a tag, a transform, its
// components and its children. Parents own their children; a scene owns its roots.
class SceneObject : public EngineObject {
public:
    static constexpr int kLayerCount = 32;

    // A new active object under `parent`, or a root of the scene that takes new objects.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    // Destruction waits for the end of the frame, so hooks running now stay safe.
    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);

    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    // Layers outside 0..31 are refused with a warning.
    void SetLayer(int value);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);
    bool DestroyRequested() const { return destroyRequested; }

    SceneObject* Parent() const { return parent; }
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    size_t ChildCount() const { return children.size(); }
    SceneObject& Child(size_t i) const { return *children[i]; }
    Scene& GetScene() const { return *scene; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        constructing = this;
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        constructing = nullptr;
        owned->hooks = Component::HooksOf<T>();
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }

    // Without allocating: for engine loops that visit every component.
    size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(size_t i) const { return *components[i]; }

    // Lookups cast each component; cache what you find when you are created.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* found = dynamic_cast<T*>(c.get()); found && !c->destroyRequested)
                return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (auto* f = dynamic_cast<T*>(c.get()); f && !c->destroyRequested) found.push_back(f);
        return found;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    // Every one on this object and its descendants, depth first, active or not.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found = GetComponents<T>();
        for (const auto& child : children)
            for (T* c : child->GetComponentsInChildren<T>()) found.push_back(c);
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent)
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }

    Transform transform{*this};

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;

    SceneObject(std::string name, Scene& scene);
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Release(SceneObject& child);
    void MoveToScene(Scene& target);
    void RefreshHierarchy();

    static inline SceneObject* constructing = nullptr;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool destroyRequested = false;
    Scene* scene;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace engine
