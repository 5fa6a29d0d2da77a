/*
 * Loads scenes by index and ties level announcements to the loads that replace the current scene.
 * LoadScene and LoadSceneAsync hand their operation to one helper that subscribes to its
 * completion; the additive load bypasses that helper, so it raises no level event.
 */
#include "game/level/SceneLoader.h"

#include "engine/scene/SceneManager.h"

namespace game {

int SceneLoader::TotalScenes() {
    return engine::SceneManager::SceneCount();
}

int SceneLoader::CurrentSceneIndex() {
    return engine::SceneManager::ActiveScene().BuildIndex();
}

namespace {

std::shared_ptr<engine::SceneLoadOperation> AnnounceWhenLoaded(
    std::shared_ptr<engine::SceneLoadOperation> operation, int sceneIndex) {
    int level = SceneLoader::FromSceneToLevel(sceneIndex);
    // Scene 4 gives level 0 and is announced; scene 3 gives -1 and stays silent.
    if (level >= 0)
        operation->OnCompleted.Subscribe([level] { SceneLoader::OnLevelLoaded().Raise(level); });
    return operation;
}

}  // namespace

std::shared_ptr<engine::SceneLoadOperation> SceneLoader::LoadScene(int sceneIndex) {
    return AnnounceWhenLoaded(engine::SceneManager::LoadScene(sceneIndex), sceneIndex);
}

void SceneLoader::NextLevel() {
    int next = CurrentSceneIndex() + 1;
    // With 34 scenes, scene 33 gives next = 34, which is not below 34, so scene 0 loads.
    LoadScene(next < TotalScenes() ? next : 0);
}

void SceneLoader::LoadSceneAsync(int sceneIndex) {
    AnnounceWhenLoaded(engine::SceneManager::LoadSceneAsync(sceneIndex), sceneIndex);
}

void SceneLoader::LoadSceneAdditiveAsync(int sceneIndex) {
    engine::SceneManager::LoadSceneAsync(sceneIndex, engine::LoadSceneMode::Additive);
}

}  // namespace game
