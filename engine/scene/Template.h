#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A recipe for an object tree, like a prefab: a builder that adds the components and
// children to a fresh root. Every template has its own id, which pools key on.
class TemplateBase {
public:
    using Builder = std::function<void(SceneObject& root)>;

    TemplateBase(std::string name, Builder builder);
    virtual ~TemplateBase() = default;
    TemplateBase(const TemplateBase&) = delete;
    TemplateBase& operator=(const TemplateBase&) = delete;

    const std::string& Name() const { return name; }
    int Id() const { return id; }

    // A new copy placed at a world position and rotation, under `parent` if given.
    // Every field is set before the copy's first Awake.
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const;

private:
    std::string name;
    Builder builder;
    int id;
};

// A template whose root carries a T (the component callers want back from a spawn).
template <class T>
class Template : public TemplateBase {
public:
    using TemplateBase::TemplateBase;

    static T* Get(SceneObject& root) {
        if constexpr (std::is_same_v<T, SceneObject>)
            return &root;
        else
            return root.GetComponent<T>();
    }
};

// Places an object at a world position and rotation under `parent` (or at the root).
void Place(SceneObject& object, Vec3 position, Quat rotation, SceneObject* parent);

}  // namespace engine
