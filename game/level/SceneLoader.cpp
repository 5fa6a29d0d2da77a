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

void AnnounceWhenLoaded(const std::shared_ptr<engine::SceneLoadOperation>& operation,
                        int sceneIndex) {
    int level = SceneLoader::FromSceneToLevel(sceneIndex);
    if (level < 0) return;
    operation->OnCompleted.Subscribe([level] { SceneLoader::OnLevelLoaded().Raise(level); });
}

}  // namespace

void SceneLoader::LoadScene(int sceneIndex) {
    AnnounceWhenLoaded(engine::SceneManager::LoadScene(sceneIndex), sceneIndex);
}

void SceneLoader::NextLevel() {
    int next = CurrentSceneIndex() + 1;
    LoadScene(next < TotalScenes() ? next : 0);
}

void SceneLoader::LoadSceneAsync(int sceneIndex) {
    AnnounceWhenLoaded(engine::SceneManager::LoadSceneAsync(sceneIndex), sceneIndex);
}

void SceneLoader::LoadSceneAdditiveAsync(int sceneIndex) {
    engine::SceneManager::LoadSceneAsync(sceneIndex, engine::LoadSceneMode::Additive);
}

}  // namespace game
