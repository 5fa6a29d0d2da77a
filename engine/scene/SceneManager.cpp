/*
 * Queues scene loads and carries them out in order when a frame begins. Both kinds of load push a
 * request; BeginFrame counts down its frames and hands it to Perform, which empties the old scenes
 * for a single load, runs the registered builder and completes the operation. The shared state
 * also tracks the active scene and the one being built, which decide where new root objects go.
 */
#include "engine/scene/SceneManager.h"

#include <map>

#include "engine/log/Log.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

struct SceneLoadRequest {
    int buildIndex;
    LoadSceneMode mode;
    // Shared with the caller, who can watch the progress; the request keeps it alive until the
    // load is finished.
    std::shared_ptr<SceneLoadOperation> operation;
    int framesLeft = 0;  // 0 for a load in one go
};

namespace {

struct Registration {
    std::string name;
    SceneBuilder builder;
};

struct State {
    std::map<int, Registration> registered;
    std::vector<std::unique_ptr<Scene>> loaded;
    // Does not own its scene, so it must be cleared or replaced when that scene goes.
    Scene* active = nullptr;
    Scene* building = nullptr;
    std::unique_ptr<Scene> persistent;
    std::vector<SceneLoadRequest> requests;
    Event<Scene&> activeSceneChanged;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering an index again replaces its name and builder.
    S().registered[buildIndex] = {std::move(name), std::move(builder)};
}

int SceneManager::SceneCount() {
    return static_cast<int>(S().registered.size());
}

bool SceneManager::IsRegistered(int buildIndex) {
    return S().registered.contains(buildIndex);
}

std::shared_ptr<SceneLoadOperation> SceneManager::Queue(int buildIndex, LoadSceneMode mode,
                                                        int frames) {
    auto operation = std::make_shared<SceneLoadOperation>();
    if (!IsRegistered(buildIndex)) {
        Log::Error("Scene " + std::to_string(buildIndex) + " is not in the build");
        // The caller still gets an operation, already done, but its progress stays 0 and
        // `OnCompleted` is not raised.
        operation->done = true;
        return operation;
    }
    S().requests.push_back({buildIndex, mode, operation, frames});
    return operation;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return Queue(buildIndex, mode, 0);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex,
                                                                 LoadSceneMode mode) {
    return Queue(buildIndex, mode, kBackgroundLoadFrames);
}

Scene& SceneManager::ActiveScene() {
    State& s = S();
    if (!s.active) {
        // Before any load, objects still need a home.
        s.loaded.push_back(std::make_unique<Scene>("Untitled", -1));
        s.active = s.loaded.back().get();
    }
    return *s.active;
}

void SceneManager::SetActiveScene(Scene& scene) {
    State& s = S();
    // Choosing the scene that is already active raises no event.
    if (s.active == &scene) return;
    s.active = &scene;
    s.activeSceneChanged.Raise(scene);
}

size_t SceneManager::LoadedSceneCount() {
    return S().loaded.size();
}

Scene& SceneManager::LoadedScene(size_t i) {
    // `i` must be below LoadedSceneCount(); it is not checked.
    return *S().loaded[i];
}

Scene& SceneManager::SceneForNewObjects() {
    State& s = S();
    return s.building ? *s.building : ActiveScene();
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    Scene& target = PersistentScene();
    if (&root->GetScene() == &target) return;
    // Ownership passes through this local from the old scene to the new one. The objects stay
    // where they are in memory and no hooks run.
    std::unique_ptr<SceneObject> owned = root->GetScene().Release(*root);
    root->MoveToScene(target);
    target.roots.push_back(std::move(owned));
}

Scene& SceneManager::PersistentScene() {
    State& s = S();
    // Kept outside `loaded`, which is why a single load does not empty it.
    if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return *s.persistent;
}

Event<Scene&>& SceneManager::OnActiveSceneChanged() {
    return S().activeSceneChanged;
}

void SceneManager::BeginFrame() {
    State& s = S();
    // One load at a time, in the order asked; a background load holds the queue for
    // its frames.
    while (!s.requests.empty()) {
        SceneLoadRequest& head = s.requests.front();
        if (head.framesLeft > 0) {
            --head.framesLeft;
            // With 3 frames, successive calls report 0.3, 0.6 and 0.9; the fourth finds no frames
            // left and performs the load.
            head.operation->progress = 0.9f *
                                       static_cast<float>(kBackgroundLoadFrames - head.framesLeft) /
                                       kBackgroundLoadFrames;
            return;
        }
        // Copied before the erase, which would leave `head` dangling. Hooks and the builder may
        // also queue more loads while Perform runs, and that can move the vector's storage.
        SceneLoadRequest request = head;
        s.requests.erase(s.requests.begin());
        Perform(request);
    }
}

void SceneManager::Perform(const SceneLoadRequest& request) {
    State& s = S();
    const Registration& registration = s.registered.at(request.buildIndex);
    if (request.mode == LoadSceneMode::Single) {
        // Objects that destroy hooks create land in a scene still being emptied.
        for (size_t i = 0; i < s.loaded.size(); ++i) s.loaded[i]->DestroyAll();
        s.loaded.clear();
        // The scene it pointed to may just have been freed.
        s.active = nullptr;
    }
    s.loaded.push_back(std::make_unique<Scene>(registration.name, request.buildIndex));
    Scene& scene = *s.loaded.back();
    // Put back afterwards rather than set to null, so that a build nested in another returns to
    // the outer scene.
    Scene* previousBuilding = s.building;
    s.building = &scene;
    if (request.mode == LoadSceneMode::Single) s.active = &scene;  // Awake hooks see it active
    {
        // The batch ends with this block, before `building` is restored, so roots created by the
        // Awake hooks it releases still land in this scene.
        AwakeBatch batch;
        registration.builder(scene);
    }
    s.building = previousBuilding;
    // Raised after the build, so handlers find the scene filled. An additive load leaves the
    // active scene alone.
    if (request.mode == LoadSceneMode::Single) s.activeSceneChanged.Raise(scene);
    request.operation->progress = 1;
    // Set before the event, so handlers see the operation as done.
    request.operation->done = true;
    request.operation->OnCompleted.Raise();
}

void SceneManager::Reset() {
    State& s = S();
    // Scenes are emptied while the state is still whole, because destroy hooks may call back into
    // the manager.
    for (auto& scene : s.loaded) scene->DestroyAll();
    if (s.persistent) s.persistent->DestroyAll();
    s = State{};
}

}  // namespace engine
