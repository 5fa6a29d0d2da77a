#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// A scene load that runs over a few frames; `OnCompleted` is raised once the scene
// has been built.
class SceneLoadOperation {
public:
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    Event<> OnCompleted;

private:
    friend class SceneManager;
    float progress = 0;
    bool done = false;
};

// Builds a scene's objects; registered by build index.
using SceneBuilder = std::function<void(Scene&)>;

// Holds the loaded scenes, one of them active, plus the scene of objects that survive
// every load. Loads asked for during a frame are carried out before the next frame,
// so no hook ever sees its scene vanish under it.
class SceneManager {
public:
    static constexpr int kBackgroundLoadFrames = 3;

    static void Register(int buildIndex, std::string name, SceneBuilder builder);
    static int SceneCount();
    static bool IsRegistered(int buildIndex);

    // The operation completes when the load is carried out, before the next frame.
    static std::shared_ptr<SceneLoadOperation> LoadScene(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene& ActiveScene();
    static void SetActiveScene(Scene& scene);
    static size_t LoadedSceneCount();
    static Scene& LoadedScene(size_t i);
    // Where SceneObject::Create puts roots: the scene being built, else the active one.
    static Scene& SceneForNewObjects();

    // Moves the object's whole tree into the scene that survives loads.
    static void DontDestroyOnLoad(SceneObject& object);
    static Scene& PersistentScene();

    // Raised with the new active scene.
    static Event<Scene&>& OnActiveSceneChanged();

    // Called by the engine once per frame, before anything else.
    static void BeginFrame();
    // Destroys every scene, the persistent one too, and forgets the registrations.
    static void Reset();

private:
    static std::shared_ptr<SceneLoadOperation> Queue(int buildIndex, LoadSceneMode mode,
                                                     int frames);
    static void Perform(const struct SceneLoadRequest& request);
};

}  // namespace engine
