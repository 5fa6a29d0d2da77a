/*
 * Owns the root objects of a scene and empties it from the front, looking again after each
 * destruction because hooks may add roots.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/Lifecycle.h"

namespace engine {

Scene::~Scene() {
    // Done in the body, while `roots` still exists for the hooks to use.
    DestroyAll();
}

SceneObject& Scene::CreateObject(std::string objectName) {
    roots.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(objectName), *this)));
    return *roots.back();
}

SceneObject* Scene::FindRoot(const std::string& objectName) const {
    for (const auto& root : roots)
        if (root->Name() == objectName) return root.get();
    return nullptr;
}

void Scene::DestroyAll() {
    while (!roots.empty()) Lifecycle::DestroyImmediate(*roots.front());
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& root) {
    // `root` must be a root of this scene; the result is used unchecked.
    auto it =
        std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &root; });
    std::unique_ptr<SceneObject> released = std::move(*it);
    roots.erase(it);
    return released;
}

}  // namespace engine
