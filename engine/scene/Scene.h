#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

// One loaded scene: a name, its build index and the root objects it owns.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }

    SceneObject& CreateObject(std::string objectName);
    size_t RootCount() const { return roots.size(); }
    SceneObject& Root(size_t i) const { return *roots[i]; }
    // The first root with that name, or nullptr.
    SceneObject* FindRoot(const std::string& objectName) const;
    // Destroys every object with its hooks; objects that hooks create die too.
    void DestroyAll();
    // How many times one of its objects has changed layer: lists kept by layer refresh on it.
    unsigned LayerChanges() const { return layerChanges; }

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class SceneManager;

    std::unique_ptr<SceneObject> Release(SceneObject& root);

    std::string name;
    int buildIndex;
    std::vector<std::unique_ptr<SceneObject>> roots;
    unsigned layerChanges = 0;
};

}  // namespace engine
